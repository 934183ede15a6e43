"""What Grace and Oliver say. A star marks an accented word; a line in [brackets] is spelt in flite's phones."""

import numpy as np

import dsp
from speech import Mood, Speaker, say

VOICE_DB = -19

GRACE = Speaker("slt", 190, "speed 1.04 highpass 120 equalizer 3200 1q 5 treble 4 5000")
OLIVER = Speaker("rms", 100, "speed 1.02 highpass 70 equalizer 180 1q 1.5 equalizer 3000 1q 3")

WARM = Mood(low=0.5, accent=5, end=-2, stretch=1.0, linger=1.1)
CHEER = Mood(low=2, accent=8, end=-0.5, stretch=0.95, linger=1.3)
ADMIRE = Mood(low=0, accent=6.5, end=-2.5, stretch=1.05, linger=1.45)
ASK = Mood(low=2, accent=1, end=8, stretch=0.95, linger=1.1)
GIGGLE = Mood(low=5, accent=10, end=3, stretch=0.6, linger=1.0)
LAUGH = Mood(low=3, accent=8, end=0, stretch=0.7, linger=1.0)
GASP = Mood(low=3, accent=10, end=4, stretch=0.9, linger=1.0)
MUSE = Mood(low=1, accent=-0.5, end=3, stretch=1.3, linger=1.4)
SIGH = Mood(low=2, accent=3, end=-4, stretch=1.25, linger=1.5)
CROSS = Mood(low=0, accent=3, end=-4, stretch=0.85, linger=1.0)

GRACE_LINES = {
    "ANGRY": (CROSS, "[hh ah1 m f]"),
    "EXCITED": (CHEER, "*Yay!"),
    "SAD": (SIGH, "[ao1]"),
    "GIGGILING": (GIGGLE, "[hh iy1 hh iy1 hh iy1]"),
    "SURPRISE": (GASP, "*Oh!"),
    "THINKING": (MUSE, "[hh m m]"),
    "LAUGH": (LAUGH, "[ah0 hh aa1 hh aa1 hh aa1]"),
    "IRITATE": (CROSS, "*Ugh."),
    "DISAPPOINT": (SIGH, "*Oh."),
    "SCARED": (GASP, "[iy1 k]"),
    "HEY": (CHEER, "*Hey!"),
    "HELLO": (CHEER, "*Hello!"),
    "YEAH": (CHEER, "*Yeah!"),
    "AWESOME": (CHEER, "*Awesome!"),
    "BEAUTIFUL": (ADMIRE, "*Beautiful!"),
    "FANTASTIC": (CHEER, "[f ae0 n t ae1 s t ih0 k]"),
    "WOW": (ADMIRE, "*Wow!"),
    "NICE": (ADMIRE, "*Nice!"),
    "GENIUS": (CHEER, "*Genius!"),
    "ATTRACTIVE": (ADMIRE, "So *attractive!"),
    "GREATCHOICE": (WARM, "*Great *choice!"),
    "STYLISH": (ADMIRE, "*Stylish!"),
    "TRENDY": (CHEER, "*Trendy!"),
    "WONDERFUL": (ADMIRE, "*Wonderful!"),
    "YOUDIDIT": (CHEER, "You *did it!"),
    "GREATJOB": (CHEER, "*Great *job!"),
    "KEEPITUP": (CHEER, "*Keep it *up!"),
    "SUPERCOOL": (CHEER, "*Super *cool!"),
    "WELLDONE": (CHEER, "*Well *done!"),
    "YOUAREGENIUS": (CHEER, "You're a *genius!"),
    "WELCOME": (CHEER, "*Welcome!"),
    "WELCOMEBACK": (CHEER, "*Welcome *back!"),
    "ENTERNAME": (WARM, "*What's your *name?"),
    "HIMYNAME": (WARM, "*Hi! My name is *Grace."),
    "OURFIRSTCLIENT": (CHEER, "*Here comes our first *client!"),
    "TAPDRAGTHEICON": (WARM, "*Tap or *drag the icon to *decorate."),
    "HEREISTHEPREVIEW": (WARM, "*Here is the *preview!"),
    "LETSPLAYPUZZLE": (CHEER, "*Let's play a *puzzle!"),
    "RATEUSVOICE": (WARM, "If you're having *fun, please *rate us!"),
    "DAILYBONUSVOICE": (CHEER, "*Here is your daily *bonus!"),
    "HEREISTHEBLUEPRINT": (WARM, "*Here is the *blueprint."),
    "LOVEDTHEGAMESHARE": (WARM, "If you *love the game, *share it with your *friends!"),
    "WEHAVECURATEDBESTOFFER": (WARM, "We've *picked our best *offer for *you!"),
    "WEHAVEENOUGHCOINS": (WARM, "We have *enough to start *decorating!"),
    "YOUGOTTHIS": (CHEER, "You *got this!"),
    "BESTLUCK": (WARM, "*Best of *luck!"),
    "GETREADY": (CHEER, "Get *ready!"),
    "LETSGO": (CHEER, "Let's *go!"),
    "YOUCANDOTHIS": (CHEER, "You can *do this!"),
    "LETSGOFORIT": (CHEER, "Let's *go for it!"),
    "AREYOURREADY": (ASK, "Are you *ready?"),
    "YOUAREALMOSTTHERE": (WARM, "You're *almost *there!"),
    "DELIGHTFUL": (ADMIRE, "*Delightful!"),
    "FABULOUS": (CHEER, "*Fabulous!"),
    "LOVELY": (ADMIRE, "*Lovely!"),
    "DIVINE": (ADMIRE, "*Divine!"),
    "SWEET": (CHEER, "*Sweet!"),
    "ELEGANTROOMLOOKINGPREVIEW": (WARM, "*Elegant! The room is looking *lovely."),
    "IMPRESSIVETHEROOMPREVIEW": (WARM, "*Impressive! The room looks *amazing."),
    "SUPERBYOURDESIGNPREVIEW": (WARM, "*Superb! Your design is *beautiful."),
    "HURRAY": (CHEER, "[hh uh0 r ey1]"),
    "THANKYOU": (WARM, "*Thank you!"),
    "YES": (CHEER, "*Yes!"),
    "OKAY": (WARM, "[ow0 k ey1]"),
}

OLIVER_LINES = {
    "LAUGH": (LAUGH, "[hh aa1 hh aa1 hh aa1]"),
    "DISAPPOINT": (SIGH, "*Oh."),
    "THINKING": (MUSE, "[hh m m]"),
    "SURPRISED": (GASP, "*Whoa!"),
    "GIGGLING_1": (GIGGLE, "[hh eh1 hh eh1 hh eh1]"),
    "GIGGLING_2": (LAUGH, "[hh ow1 hh ow1]"),
    "YEAH": (CHEER, "*Yeah!"),
    "NICE": (ADMIRE, "*Nice!"),
    "PERFECT": (CHEER, "[p er1 f ih0 k t]"),
    "NICECHOICE": (WARM, "*Nice *choice!"),
    "HELLO": (CHEER, "*Hello!"),
    "ATTRACTIVE": (ADMIRE, "Very *attractive!"),
    "SUPERB": (ADMIRE, "*Superb!"),
    "STUNNING": (ADMIRE, "*Stunning!"),
    "DESIGNER": (WARM, "*What a *designer!"),
    "EXCELLENT": (CHEER, "*Excellent!"),
    "EXCITED": (CHEER, "[w uw1 hh uw1]"),
    "OUTSTANDING": (CHEER, "[aw0 t s t ae1 n d ih0 ng]"),
    "WELCOMETOHOLLIVAR": (CHEER, "*Welcome to *Hollivar!"),
    "YOULOOKLIKEALOVELY": (WARM, "You *look like a *lovely *designer!"),
    "LETSGETSTARTED": (CHEER, "*Let's get *started!"),
    "BOOSTERUNLOCKED": (CHEER, "*Booster *unlocked!"),
    "CONGRATULATIONS": (CHEER, "[k ax n g r ae1 ch ax l ey1 sh ax n z]"),
    "HEREISTHEBLUEPRINT": (WARM, "*Here is the *blueprint."),
    "HOPEYOULIKEIT": (WARM, "*Hope you *like it!"),
    "THANKYOU": (WARM, "*Thank you!"),
    "ITSNICEMEETINGYOU": (WARM, "It's *nice *meeting you!"),
    "LEVELCOMPELTED": (CHEER, "*Level *completed!"),
    "WEAREGLADHELPING": (WARM, "We're *glad to *help!"),
}


def clips():
    for folder, speaker, lines in (("Grace", GRACE, GRACE_LINES), ("Oliver", OLIVER, OLIVER_LINES)):
        yield f"{folder}/SILENT", np.zeros(dsp.frames(0.1))
        for name, (mood, line) in lines.items():
            yield f"{folder}/{name}", dsp.one_shot(say(speaker, mood, line), VOICE_DB)
