"""Emily's living room: a sunny place to read and write in."""

from kit.room import Room, Shell, on_floor, publish, shabby
from kit.room.materials import IVORY, beamed, blossom, bordered, chevron, diamonds, panels, plain, planks, slats
from kit.room.materials import sprig, stripes, trellis, walling, wallpaper
from kit.room.openings import broken_window, curtains, sunlit, window

shell = Shell()
room = Room(1, shell)
WINDOW = shell.back.hung(-1.85, 0.95)

room.fixture(WINDOW, broken_window(220, 230))
room.litter(shell.back.hung(-3.3, 2.8), shabby.cobweb())
room.litter(on_floor(2.5, 0.5), shabby.stepladder())
room.litter(on_floor(0.5, 0.6), shabby.sheeted_chair())
room.litter(on_floor(-2.5, 0.8), shabby.cartons())
room.litter(on_floor(-0.7, 0.9), shabby.bucket_and_mop())
room.litter(on_floor(1.6, 1.4), shabby.rubbish_bags())
room.litter(on_floor(-1.4, 1.9), shabby.loose_boards())
room.litter(on_floor(0.1, 1.9), shabby.rubble())
room.litter(on_floor(2.2, 2.1), shabby.paint_tins())
room.litter(on_floor(0.8, 2.5), shabby.papers())

room.cover(
    "WALL",
    shell.walls,
    walling(stripes("#f7d3b4", "#fbe4cc"), dado=panels(IVORY)),
    walling(wallpaper("#bfdcc4", sprig("#8fbf9f")), dado=slats("#f6f1e0")),
    walling(trellis("#b9cdea", "#e6eefa"), dado=panels("#6f8fc0", size=(80, None))),
)
room.cover(
    "CEILING",
    shell.ceiling,
    panels("#fff3e2", size=(140, 110)),
    beamed(planks("#fbf2e4"), "#c48f5c"),
    bordered(wallpaper("#f6ecf0", blossom("#ecd5df"), pitch=80), "#e2be7c"),
)
room.furnish(
    "WINDOWS",
    WINDOW,
    sunlit(window(220, 230), 220, 142),
    sunlit(window(220, 230, "#c48f5c", "arched"), 220, 142),
    sunlit(window(220, 230, "#5f7fa8", "leaded"), 220, 142),
)
room.cover("FLOOR_TILES", shell.floor, planks("#d8a068"), chevron("#c58a5a"), diamonds("#f6e9d6", "#dcb99a"))
room.furnish(
    "CURTAINS",
    shell.back.hung(-1.85, 0.08),
    curtains(300, 385, "#f27868"),
    curtains(300, 385, "#f2c25a", "straight", pattern=blossom(IVORY, "#e8873a")),
    curtains(300, 385, "#a97fc8", "swagged"),
)

sheets = publish(room)
