from svg import Sheet, rect


def build(w, h, regions):
    return Sheet(w, h, "#222222")
