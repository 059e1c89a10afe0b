"""The one palette of every picture we draw: outline, surfaces, signals, creams and the item lists.

A colour the game also uses (the creams, which tint the mixed cream at the cream station) is
named here once; tools/art/check_art.py fails when the game's copy drifts from this one.
"""

OUTLINE = "#4a2c2a"  # every outline and dark line: a warm brown, never black
LINE_W = 4  # outline width in pixels at the picture's own size
SHADOW_ALPHA = 0.2
GLOSS_ALPHA = 0.65
WARM_SHADE = "#5a3020"  # what `shade` darkens towards: item shadows stay warm, never grey
DEEP_SHADE = "#3a1f1a"  # what `darker` darkens towards: the interface's deeper edges
WHITE = "#ffffff"

# Parts the game tints (customers' skin, creams drawn for tinting) are drawn white with this shade.
TINT = WHITE
TINT_SHADE = "#e6e6e6"

SKY = "#bfe9ff"
WALL = "#fff3d6"
WOOD_LIGHT = "#c98a55"
WOOD = "#a86b3c"
WOOD_DARK = "#7a4a26"
METAL = "#dfe7ef"
METAL_DARK = "#a9b8c8"
CONE = "#e8a95b"
CONE_DARK = "#c47f35"

GO = "#5ccf6e"
STOP = "#ff6b6b"
NEUTRAL = "#ffd25a"
DISABLED = "#c9c3bb"
PANEL = "#fffaf0"
PANEL_BORDER = "#e9b872"

CREAMS = {
    "vanilla": "#fff1c1",
    "strawberry": "#ff9fb7",
    "chocolate": "#8a5a3c",
    "mint": "#a8ecc8",
    "blueberry": "#9db7ff",
    "mango": "#ffc75a",
}
SPRINKLES = ["#ff6b6b", "#5ccf6e", "#9db7ff", "#ffd25a", "#ffffff", "#ff9fb7"]

# The game's item kinds, in the order of its picture tables.
CONTAINERS = ["cone_waffle", "cup_small", "cup_medium", "cone_sugar", "cup_large", "cone_chocolate"]
TOPPINGS = ["cherry", "wafer", "sprinkles", "chocolate", "strawberry", "mint_leaf"]
CHUNKS = ["choc_chip", "nut", "cookie", "marshmallow", "gummy", "caramel"]
