"""Half-length portraits: describe a Person, then ask for `portraits(person)`."""

from .figure import EXPRESSIONS, FRAME, SCALE, portrait, portraits
from .person import Outfit, Person
