"""A room's description: its shell, its debris, and its tasks in the order of their ids."""

import math
from dataclasses import dataclass

from ..colours import WHITE
from ..groups import at, masked
from ..paint import ramp
from ..picture_sheet import centred
from ..shapes import rect
from ..svg import element, join
from ..warp import bounds
from .camera import FRAME, Layer, Place
from .solids import Model

ICON_SIZE = (146, 92)
ICON_MARGIN = 6
SLENDER = 1.9  # Height over width, above which an icon is a close-up.
CEILING_HEIGHT = 2
TASKS_PER_AREA = 50
SAFE_AREA = FRAME._replace(left=90, top=130, right=1190, bottom=580)
ANCHOR_SPACING = 96
ON_SCREEN = Place(layer=Layer.HUNG, z=-1)  # For a drawing in the frame's own coordinates.

# The first entry with a word that occurs in a task's name gives the picture on its icon.
TASK_ICONS = {
    "BROOM": ("CLEAN",),
    "CURTAIN": ("CURTAIN", "BLIND", "VALANCE"),
    "SOFA": ("SOFA", "CHAIR", "STOOL", "SEAT", "POUF", "BENCH", "OTTOMAN", "BAG"),
    "WINDOW": ("WINDOW", "DOOR"),
    "FLOWERPOT": ("FLOWER", "POT"),
    "PLANT": ("PLANT", "GARDEN"),
    "BED": ("BED", "HEADBOARD", "PILLOW"),
    "FRAME": ("PAINTING", "DECOR", "MIRROR", "FRAME"),
    "TOOLBOX": ("LAMP", "LIGHT", "DELIER", "PENDANT", "SINK", "HOB", "OVEN", "HOOD", "WASHER", "TV", "FAN"),
    "HAMMER": ("FLOOR", "SHEL", "CABINET", "COUNTER", "WARDROBE", "DECK"),
    "BRUSH": ("CEILING",),
    "WALL": ("SPLASH", "PANEL"),
    "PAINTROLLER": ("WALL",),
}


class Together:
    """An option with a different thing or material for each of its task's places. The first is shown on the icon."""

    def __init__(self, *things):
        self.things = things


@dataclass(eq=False)
class Item:
    """Something that is always there, or debris."""

    name: str
    drawing: str
    rank: tuple = ()  # Sorts it from back to front.


@dataclass(eq=False)
class Task:
    name: str
    options: list  # Three drawings in the frame's coordinates; none for the cleaning.
    icons: list
    rank: tuple
    anchor: tuple
    icon_type: str

    @property
    def is_surface(self):
        return self.rank[0] is Layer.SURFACE


def _listed(places):
    return places if isinstance(places, list) else [places]


def _frozen(thing):
    return thing if isinstance(thing, Model) else join(thing)


def _spread(option, count, prepare=lambda thing: thing):
    """What an option puts at each of `count` places."""
    return list(map(prepare, option.things)) if isinstance(option, Together) else [prepare(option)] * count


def _placed(thing, place):
    if isinstance(thing, Model):
        return thing.paint(place)
    if place is ON_SCREEN:
        return thing
    return place.level(thing) if place.layer is Layer.LYING else place.upright(thing)


def _painted(things, places):
    return join(_placed(thing, place) for thing, place in sorted(zip(things, places), key=lambda pair: pair[1].z))


def _close_up(fitted, zoom, hangs):
    """The top of a slender thing, or the bottom of one that hangs, with the rest fading out."""
    shift = (zoom - 1) * (ICON_SIZE[1] - ICON_MARGIN) / 2
    clear, solid = (0, 0.2) if hangs else (1, 0.8)
    fade = rect(*centred(*ICON_SIZE), 0, ramp(*sorted([(clear, WHITE, 0), (solid, WHITE, 1)])))
    return masked(fade, at(0, -shift if hangs else shift, fitted, scale=zoom))


def _icon(thing, place):
    """The thing by itself, seen from a little to one side, as large as fits."""
    hangs = place.y >= CEILING_HEIGHT
    if isinstance(thing, Model):
        thing = thing.paint(Place(y=place.y if hangs else min(place.y, 0.3), turn=-14))
    extent = bounds(thing)
    scale = min(1.6, *((side - ICON_MARGIN) / size for side, size in zip(ICON_SIZE, extent.size)))
    (x, y), (width, height) = extent.centre, extent.size
    picture = at(-x * scale, -y * scale, thing, scale=scale)
    if height > width * SLENDER:
        picture = _close_up(picture, min(height / width / 1.3, 2.3), hangs)
    return element("style", ".lighting{display:none}") + picture


def _icon_type(name):
    return next((icon for icon, words in TASK_ICONS.items() if any(word in name for word in words)), "BOX")


class Room:
    """Keyword arguments of the tasks: `anchor=(x, y)`, `icon_type=`, and `over=` or `behind=` an earlier task."""

    def __init__(self, number, shell, cleaning="CLEAN_AREA"):
        self.number = number
        self.shell = shell
        self.fixtures = []
        self.debris = []
        self.structure = []  # What the blueprint shows of the building, besides the edges of the shell.
        self.tasks = [Task(cleaning, [], [], (Layer.STANDING, 0, 0), (640, 420), "BROOM")]

    def task_id(self, task):
        return (self.number - 1) * TASKS_PER_AREA + 1 + self.tasks.index(task)

    def stacked(self):
        """Fixtures and visible tasks from back to front."""
        return sorted(self.fixtures + self.tasks[1:], key=lambda member: member.rank)

    def litter(self, place, thing):
        """Adds debris. Name it from back to front."""
        self.debris.append(Item(f"Debris{len(self.debris) + 1}", _placed(_frozen(thing), place)))

    def fixture(self, place, thing):
        """Adds what is there from the start and stays: a pillar, or a broken window that a task will cover."""
        name = f"Fixture{len(self.fixtures) + 1}"
        self.fixtures.append(Item(name, _placed(_frozen(thing), place), self._rank([place])))

    def cover(self, name, surfaces, *materials, **settings):
        """Adds a task that covers one surface, or a list of them, with one of three materials."""
        surfaces = _listed(surfaces)
        choices = [_spread(material, len(surfaces)) for material in materials]
        options = [join(surface.covered(one) for surface, one in zip(surfaces, choice)) for choice in choices]
        icons = [surfaces[0].swatch(choice[0], *(side - ICON_MARGIN for side in ICON_SIZE)) for choice in choices]
        self._add(name, options, icons, [Place(layer=Layer.SURFACE)], **settings)

    def furnish(self, name, places, *choices, **settings):
        """Adds a task that puts one of three models or drawings at a place, or at each of a list of places."""
        places = _listed(places)
        choices = [_spread(choice, len(places), _frozen) for choice in choices]
        options = [_painted(things, places) for things in choices]
        self._add(name, options, [_icon(things[0], places[0]) for things in choices], places, **settings)

    def _rank(self, places):
        layer = places[0].layer
        depth = max(place.z for place in places) if layer is Layer.STANDING else 0
        return layer, depth, len(self.tasks) + len(self.fixtures)

    def _add(self, name, options, icons, places, anchor=None, icon_type=None, over=None, behind=None):
        if len(options) != 3:
            raise ValueError(f"{name} needs three options")
        rank = self._rank(places)
        if over or behind:
            layer, depth, order = next(task.rank for task in self.tasks if task.name == (over or behind))
            rank = layer, depth, rank[2] if over else math.nextafter(order, -math.inf)
        anchor = self._free_spot(*(anchor or bounds(options[0]).within(FRAME).centre))
        self.tasks.append(Task(name, options, icons, rank, anchor, icon_type or _icon_type(name)))

    def _free_spot(self, x, y):
        """The nearest point of the safe area that keeps clear of the icons that may be showing at the same time."""
        taken = [task.anchor for task in self.tasks[-3:]]
        columns = range(SAFE_AREA.left, SAFE_AREA.right + 1, 10)
        spots = ((column, row) for column in columns for row in range(SAFE_AREA.top, SAFE_AREA.bottom + 1, 10))
        free = (spot for spot in spots if all(math.dist(spot, other) >= ANCHOR_SPACING for other in taken))
        return min(free, key=lambda spot: math.dist(spot, (x, y)))

    def picture(self, option=0, done=None):
        """The room with its first `done` tasks finished (all by default), each in the given option."""
        finished = self.tasks[:done]
        members = (member for member in self.stacked() if member in self.fixtures or member in finished)
        layers = [member.drawing if isinstance(member, Item) else member.options[option] for member in members]
        return join([self.shell.paint(self.number), layers, not finished and [item.drawing for item in self.debris]])
