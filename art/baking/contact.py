"""A labelled overview of baked pictures."""

from PIL import Image, ImageDraw

WIDTH = 1800
LARGEST = (580, 420)
GAP = 10
LABEL_HEIGHT = 14
BACKDROP = "#554a96"


def write_contact_sheet(pngs, destination):
    page = Image.new("RGB", (WIDTH, len(pngs) * (LARGEST[1] + LABEL_HEIGHT + GAP) + GAP), BACKDROP)
    pen = ImageDraw.Draw(page)
    x = y = bottom = GAP
    for png in pngs:
        image = Image.open(png)
        image.thumbnail(LARGEST)
        width = max(image.width, round(pen.textlength(png.stem)))
        if x + width > WIDTH:
            x, y = GAP, bottom
        pen.text((x, y), png.stem, fill="white")
        page.paste(image, (x, y + LABEL_HEIGHT), image)
        x += width + GAP
        bottom = max(bottom, y + LABEL_HEIGHT + image.height + GAP)
    page.crop((0, 0, WIDTH, bottom)).save(destination)
