"""Generates the splash picture (261 x 136): the title "Zimora" beside a small pyramid of
real tiles, taken from the orange-bordered tileset so that the splash shows the game's own
tiles."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import artlib as A
import tiles as T

W, H = 261, 136


def gradient():
    img = Image.new("RGB", (W, H))
    px = img.load()
    grain = A.noise_image(W, H, seed=5021, blur=1.2).load()
    purple, teal, deep = (92, 20, 100), (16, 96, 108), (30, 10, 40)
    for y in range(H):
        for x in range(W):
            t = x / (W - 1) * 0.75 + y / (H - 1) * 0.25
            c = A.mix(purple, teal, t)
            # darker towards the bottom, as under a soft top light
            c = A.mix(c, deep, (y / (H - 1)) ** 1.6 * 0.55)
            k = (grain[x, y] - 128) / 128.0 * 4
            px[x, y] = tuple(A.clamp(int(v + k)) for v in c)
    return img


def watermark(img):
    L = A.Layer(W, H, s=2)
    L.text("麻雀", "serif_cjk_bold", (150, 4, 258, 66), (255, 255, 255))
    cov = L.coverage().point(lambda v: v * 22 // 255)
    img.paste((230, 200, 255), (0, 0), cov)


def tile_image(sheet, cell):
    c, r = cell
    tile = sheet.crop((0, 256, 46, 312))
    face = tile.crop((6, 0, 46, 50))
    mask = sheet.crop((41 * c + 1, 51 * r + 313, 41 * c + 41, 51 * r + 363))
    pic = sheet.crop((41 * c + 1, 51 * r + 1, 41 * c + 41, 51 * r + 51))
    face = ImageChops.add(ImageChops.multiply(face, mask), pic)
    tile.paste(face, (6, 0))
    return tile


def place_tile(img, sheet, cell, x, y):
    tmask = sheet.crop((138, 256, 184, 312)).convert("L").point(lambda v: 255 - v)
    # a soft shadow first, then the tile through its shape
    sh = Image.new("L", (W, H), 0)
    sh.paste(tmask.point(lambda v: v * 120 // 255), (x + 3, y + 4))
    sh = sh.filter(ImageFilter.GaussianBlur(2.5))
    img.paste((10, 0, 20), (0, 0), sh)
    img.paste(tile_image(sheet, cell), (x, y), tmask)


def title(img):
    L = A.Layer(W, H, s=4)
    box = (104, 22, 252, 80)
    glyph = A.glyph_mask("Zimora", "serif_bold_italic", (box[2] - box[0]) * 4, (box[3] - box[1]) * 4)
    # dark outline and drop shadow, then a gold gradient fill
    grown = glyph.filter(ImageFilter.MaxFilter(9))
    shadow = Image.new("L", L.rgb.size, 0)
    shadow.paste(grown, (box[0] * 4 + 8, box[1] * 4 + 10))
    shadow = shadow.filter(ImageFilter.GaussianBlur(6)).point(lambda v: v * 160 // 255)
    img_big = img.resize(L.rgb.size, Image.BICUBIC)
    img_big.paste((10, 0, 16), (0, 0), shadow)
    img_big.paste((60, 26, 8), (box[0] * 4, box[1] * 4), grown)
    fill = Image.new("RGB", glyph.size)
    d = ImageDraw.Draw(fill)
    gh = glyph.size[1]
    for yy in range(gh):
        t = yy / (gh - 1)
        c = A.mix((255, 246, 190), (236, 170, 40), min(1, t * 1.5)) if t < 0.62 else A.mix((236, 170, 40), (180, 100, 20), (t - 0.62) / 0.38)
        d.line([(0, yy), (glyph.size[0], yy)], fill=c)
    img_big.paste(fill, (box[0] * 4, box[1] * 4), glyph)
    return img_big.resize((W, H), Image.BOX)


def subtitle(img):
    L = A.Layer(W, H, s=4)
    L.text("Mah-Jongg tile games", "serif_bold_italic", (112, 86, 246, 100), (250, 236, 210))
    L.rect((118, 106, 240, 107), (236, 180, 60))
    L.text("6.0", "serif_bold_italic", (168, 112, 190, 124), (236, 200, 120))
    return L.over(img)


def frame(img):
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, W - 1, H - 1), outline=(236, 190, 80))
    d.rectangle((1, 1, W - 2, H - 2), outline=(70, 30, 60))
    d.rectangle((3, 3, W - 4, H - 4), outline=(150, 110, 60))


def main(pictures=None):
    if pictures is None:
        pictures = T.build_pictures()
    sheet = T.build_sheet(pictures, T.BORDERS["pai.bmp"])
    img = gradient()
    watermark(img)
    # drawn right to left and bottom layer first, as on the board
    place_tile(img, sheet, (0, 0), 52, 62)   # one of Dots
    place_tile(img, sheet, (4, 3), 12, 62)   # East wind
    place_tile(img, sheet, (4, 4), 38, 31)   # red dragon on the layer above
    img = title(img)
    img = subtitle(img)
    frame(img)
    A.save_png(img, "src", "resources", "images", "splash.png")


if __name__ == "__main__":
    main()
