"""The two designers: grace_* and oliver_*, for normal, welcome, cheering, sad, surprise, thinking, angry and happy.

Each is 440 x 640, stands on the middle of its lower edge and is turned a little to the right.
"""

from kit import Sheet
from kit.cast import GRACE, OLIVER
from kit.portraits import FRAME, SCALE, portraits

sheet = Sheet("people", frame=FRAME, scale=SCALE)

for name, person in (("grace", GRACE), ("oliver", OLIVER)):
    for expression, drawing in portraits(person).items():
        sheet.add(f"{name}_{expression}", drawing)
