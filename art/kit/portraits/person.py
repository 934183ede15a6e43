"""What tells one person from another."""

from dataclasses import dataclass
from typing import Callable


@dataclass(frozen=True)
class Outfit:
    colour: str  # Of the sleeves, and of the body under the layers.
    layers: tuple = ()  # Drawings from `clothes`, cut to the body.
    trim: tuple = ()  # Drawings from `clothes` that lie over the neck and are not cut.
    long_sleeves: bool = True
    cuffs: str | None = None
    hat: list | None = None


@dataclass(frozen=True)
class Person:
    skin: str
    eyes: str
    hair: str
    hairstyle: Callable  # From `hair`.
    outfit: Outfit
    lips: str | None = None  # Lipstick, which also brings eyelashes and finer brows.
    jaw: float = 0  # From 0, pointed, to 20, square.
    shoulders: float = 1  # Widths, relative to a slim build.
    waist: float = 1
    markings: tuple = ()  # Drawings from `accessories` under the features: beards, freckles, wrinkles.
    accessories: tuple = ()  # Those over them: glasses, earrings, moustaches.
