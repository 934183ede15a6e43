"""The area template: the objects and components that the game loads for a room."""

from ..warp import bounds
from .camera import CANVAS, FRAME

PIXELS_PER_UNIT = 100
PANEL_REACH = 330  # How far a task's panel extends above its icon.
OPTION_PANEL_TOP = 584
HUD_BOTTOM = 70


def centre(drawing):
    """The point of the frame at which a drawing's sprite has its pivot."""
    return tuple(round(value) for value in bounds(drawing).within(CANVAS).centre)


def option_name(task, index):
    return f"{task.name.lower()}_{index + 1}"


def icon_name(task, index):
    return f"{task.name.lower()}_icon_{index + 1}"


def _position(point, parent=FRAME.centre):
    return [(point[0] - parent[0]) / PIXELS_PER_UNIT, (parent[1] - point[1]) / PIXELS_PER_UNIT]


def _pan(extent):
    """Brings into view what the frame's top or the option panel would cut off."""
    _, y = extent.centre
    if extent.top < HUD_BOTTOM and y < 150:
        return "UP"
    return "DOWN" if extent.bottom > OPTION_PANEL_TOP and y > 480 else "NONE"


def _panel_side(x, y):
    return ("TOP" if y > PANEL_REACH else "BOTTOM") + ("_LEFT" if x > FRAME.centre[0] else "_RIGHT")


class Template:
    def __init__(self, room, area, touch_mask):
        """`touch_mask` gives the rows of a picture's TouchMask by the picture's name."""
        self._touch_mask = touch_mask
        self._room = room
        self._area = area
        self._stack = room.stacked() + room.debris

    def _picture(self, name):
        return f"rooms/{self._area.folder}/{name}"

    def _renderer(self, name, member):
        return {"SpriteRenderer": {"sprite": self._picture(name), "order": self._stack.index(member) + 1}}

    def _fixture(self, item):
        position = _position(centre(item.drawing))
        return {"name": item.name, "position": position, **self._renderer(item.name.lower(), item)}

    def _debris(self, item):
        # The sweep lifts an item to a fixed local height, so a holder carries its position.
        swept = {"name": item.name, "OldItemController": {}, **self._renderer(item.name.lower(), item)}
        return {"name": f"{item.name}Holder", "position": _position(centre(item.drawing)), "children": [swept]}

    def _variant(self, task, index, position):
        name = option_name(task, index)
        mask = {"TouchMask": {"rows": self._touch_mask(name)}}
        return {"name": str(index + 1), "position": position, **self._renderer(name, task), **mask}

    def _prop(self, task):
        controller = {"MyArea": self._area.enumerator, "MyTaskDecorID": self._room.task_id(task)}
        if not task.options:
            return {"name": task.name, "DecorationItemController": controller}
        controller["DecorOptions"] = [self._picture(icon_name(task, index)) for index in range(len(task.icons))]
        controller["CameraPanDirection"] = _pan(bounds(task.options[0]).within(FRAME))
        controller["isMovementAfterSelection"] = not task.is_surface
        centres = [centre(option) for option in task.options]
        variants = [self._variant(task, index, _position(point, centres[0])) for index, point in enumerate(centres)]
        position = _position(centres[0])
        return {"name": task.name, "position": position, "DecorationItemController": controller, "children": variants}

    def _anchor(self, task):
        width, height = bounds(task.options[0]).size if task.options else FRAME.size
        wide, tall = width > 260, height > 260
        data = {
            "MyTaskDecorID": self._room.task_id(task),
            "PanelOpenDirection": _panel_side(*task.anchor),
            "TaskIconType": task.icon_type,
            "DecorationParticleLocations": {"Left": wide, "Right": wide, "Top": tall, "Bottom": tall},
            "DecorationParticleAngles": {"Angled": False},
        }
        name = f"Anchor{data['MyTaskDecorID']}"
        return {"name": name, "position": _position(task.anchor), "DecorationTaskIconLocation": {"TaskIconData": data}}

    def describe(self, client_pictures):
        room = self._room
        shell = {"name": "Shell", "SpriteRenderer": {"sprite": self._picture("shell"), "order": 0}}
        return {
            "name": self._area.template,
            "MyAreaController": {
                "OldItems": [item.name for item in room.debris],
                "NewAnimAppearSequence": [task.name for task in room.tasks[1:]],
                "DecorationTodoIconRoot": "Anchors",
                "BluePrintImage": self._picture("blueprint"),
                "ClientExpressions": [self._picture(name) for name in client_pictures],
            },
            "OptionsIconController": {"NewObjectParent": "Props"},
            "children": [
                shell,
                *map(self._fixture, room.fixtures),
                {"name": "Debris", "children": [self._debris(item) for item in room.debris]},
                {"name": "Props", "children": [self._prop(task) for task in room.tasks]},
                {"name": "Anchors", "children": [self._anchor(task) for task in room.tasks]},
            ],
        }
