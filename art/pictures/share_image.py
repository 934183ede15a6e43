"""The picture that a player shares with friends."""

from kit import Sheet, at, centred
from motifs.logo import logo
from pictures import splash

sheet = Sheet("IMAGES")

sheet.add(
    "ShareImage",
    splash.sheet.pictures["background"].drawing,
    at(0, -290, logo(), scale=0.8),
    frame=centred(1720, 960),
    scale=0.7,
)
