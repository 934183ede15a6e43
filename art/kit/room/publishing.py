"""Turns a room's description into its pictures, its template, its card and, for the later areas, its bundle."""

import json
import zipfile
from functools import partial
from typing import NamedTuple

from PIL import Image

from .. import cast
from ..colours import WHITE
from ..groups import at, clipped
from ..shapes import rect
from ..picture_sheet import Sheet, centred
from ..warp import Bounds, bounds
from . import blueprint
from .camera import CANVAS, FRAME
from .room import ICON_SIZE
from .template import Template, centre, icon_name, option_name


class Area(NamedTuple):
    enumerator: str
    template: str

    @property
    def folder(self):
        return self.enumerator.lower()


AREAS = {
    1: Area("LIVING_ROOM", "A1_LIVINGROOM"),
    2: Area("KITCHEN", "A2_KITCHEN"),
    3: Area("BEDROOM", "A3_BEDROOM"),
    4: Area("OFFICE_DESK", "A4_OFFICEDESK"),
    5: Area("KIDS_ROOM", "A5_KIDSROOM"),
    6: Area("CAFE", "A6_CAFE"),
    7: Area("BATHROOM", "A7_BATHROOM"),
    8: Area("LUXURYROOM", "A8_LUXURYROOM"),
    9: Area("PARTYLOUNGE", "A9_PARTYLOUNGE"),
    10: Area("PRIVATEPOOL", "A10_PRIVATEPOOL"),
    11: Area("BOUTIQUESTORE", "A11_BOUTIQUESTORE"),
    12: Area("GARAGE_ROCKANDROLL", "A12_GARAGE_ROCKSTAR"),
    13: Area("BEACH_SPA", "A13_BEACHSPA"),
    14: Area("ROOFTOP", "A14_ROOFTOP"),
}
LAST_BUILT_IN_AREA = 6
LAST_BUILT_IN_CARD = 8
TURNED_CARDS = (4, 6)  # The area page turns these back.
CARD_VIEW = Bounds(100, -40, 1180, 770)
HOST = "host/hollivar/android"
SURFACE_SCALE = 1.5
SHELL_SCALE = 1  # The largest picture, and soon covered: at a finer scale it would hold up every return to the map.
BLUR_REACH = 50
MASK_CELL = 16
MASK_OPACITY = 200  # Above that of any shadow or glow.


def _add_sprite(sheet, name, drawing, **options):
    """Adds the part of a drawing that is on the canvas, with the origin at its centre."""
    x, y = centre(drawing)
    visible = Bounds(*map(round, bounds(drawing, faint=True).grown(BLUR_REACH).within(CANVAS)))
    left, top, width, height = visible.grown(2).rectangle
    cut = clipped(rect(*visible.rectangle, 0, WHITE), drawing)
    sheet.add(name, at(-x, -y, cut), canvas=(left - x, top - y, width, height), **options)


def _add_pictures(sheet, room):
    x, y = FRAME.centre
    sheet.add("shell", at(-x, -y, room.shell.paint(room.number)), frame=centred(*CANVAS.size), scale=SHELL_SCALE)
    sheet.add("blueprint", blueprint.blueprint(room), frame=(0, 0, *blueprint.SIZE), scale=SURFACE_SCALE)
    for item in room.fixtures + room.debris:
        _add_sprite(sheet, item.name.lower(), item.drawing)
    for task in room.tasks:
        for index, (option, icon) in enumerate(zip(task.options, task.icons)):
            _add_sprite(sheet, option_name(task, index), option, scale=SURFACE_SCALE if task.is_surface else 2)
            sheet.add(icon_name(task, index), icon, frame=centred(*ICON_SIZE))


def _add_client(sheet, number):
    """Returns the pictures' names, in the order of the expressions."""
    faces = {f"client_{expression}": drawing for expression, drawing in cast.client(number).items()}
    for name, drawing in faces.items():
        sheet.add(name, drawing, frame=cast.FRAME, scale=cast.SCALE)
    return list(faces)


def _touch_mask(baked, name):
    """Rows of cells over a picture, with '#' wherever a fair part of the cell is opaque."""
    cells = [max(1, round(length / MASK_CELL)) for length in baked.index[name]["size"]]
    opaque = Image.open(baked.png(name)).convert("RGBA").getchannel("A").point(lambda a: 255 * (a > MASK_OPACITY))
    marks = "".join("#" if share > 30 else "." for share in opaque.resize(cells, Image.BOX).getdata())
    return [marks[start : start + cells[0]] for start in range(0, len(marks), cells[0])]


def _write_bundle(baked, number, area, template):
    folder = f"Pictures/rooms/{area.folder}"
    entries = {f"{area.template}.json": template, f"{folder}/index.json": json.dumps(baked.index)}
    entries |= {f"{folder}/{name}.png": baked.png(name).read_bytes() for name in baked.index}
    with zipfile.ZipFile(baked.output(f"{HOST}/areas/1/a{number}"), "w") as bundle:
        for name, content in entries.items():
            bundle.writestr(zipfile.ZipInfo(name), content)  # A bare ZipInfo has a fixed date, so bakes repeat.


def card(number, drawing):
    """The sheet for an area's card, from a drawing in the frame's coordinates."""
    built_in = number <= LAST_BUILT_IN_CARD
    width, height = (400, 300) if built_in else (300, 225)
    x, y = CARD_VIEW.centre
    turned = number in TURNED_CARDS
    picture = at(0, 0, at(-x, -y, drawing), scale=width / CARD_VIEW.size[0])
    sheet = Sheet(f"cards/a{number}") if built_in else Sheet(f"cards/a{number}", root="staging")
    sheet.add("upright" if turned else "card", picture, frame=centred(width, height))
    if turned:
        sheet.add("card", at(0, 0, picture, turn=90), frame=centred(height, width))

    def write_jpeg(baked):
        Image.open(baked.png("card")).convert("RGB").save(baked.output(f"{HOST}/areacards/{number}.jpg"), quality=90)

    if not built_in:
        sheet.after_bake(write_jpeg)
    return sheet


def publish(room):
    """The sheets for the baker."""
    if room.number not in AREAS or room.number not in cast.CLIENTS:
        raise LookupError(f"Area {room.number} needs a row in publishing.AREAS and a client in cast.CLIENTS")
    area, built_in = AREAS[room.number], room.number <= LAST_BUILT_IN_AREA
    sheet = Sheet(f"rooms/{area.folder}") if built_in else Sheet(f"rooms/{area.folder}", root="staging")
    _add_pictures(sheet, room)
    client = _add_client(sheet, room.number)

    @sheet.after_bake
    def write_template(baked):
        template = json.dumps(Template(room, area, partial(_touch_mask, baked)).describe(client), indent=1)
        if built_in:
            baked.output(f"content/LOCATIONS/{area.template}.json").write_text(template)
        else:
            _write_bundle(baked, room.number, area, template)

    return [sheet, card(room.number, room.picture())]
