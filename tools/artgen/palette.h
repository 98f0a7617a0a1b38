/*
 * Names every colour the drawing code uses as a compile-time QRgb constant, grouped by what it
 * paints. Each value passes through rgb(), which sets the alpha byte to full, so every constant
 * here is opaque. The office face painters skip only texels whose alpha is zero, so any of these
 * colours always lands on the canvas. Lighter and darker variants are made at draw time with
 * shade() and mix() rather than stored.
 */
#pragma once
// The one palette every picture of the game is drawn with: warm wood and cream walls, soft blue and
// green carpets, a purple-black ink for outlines. Pure white is never used for an opaque pixel, because
// white marks transparency in the colour sheet.

#include <QRgb>

namespace artgen::pal {

// Expects a 0xRRGGBB value; any bits above the low 24 would fall into the alpha byte that the OR
// sets anyway.
constexpr QRgb rgb(unsigned v) {
    return 0xff000000u | v;
}

// Ink and greys
inline constexpr QRgb kInk = rgb(0x2a2033);
// Fills the gaps between book spines, draws the glasses, and frames every doubled portrait.
inline constexpr QRgb kInk2 = rgb(0x3f3550);
inline constexpr QRgb kGrey1 = rgb(0x5b566a);
inline constexpr QRgb kGrey2 = rgb(0x7e7a8c);
inline constexpr QRgb kGrey3 = rgb(0xa7a3b2);
inline constexpr QRgb kGrey4 = rgb(0xcfccd6);
// Tile face; kGrey4 draws the one-unit seams every 16 units of the tiled floor.
inline constexpr QRgb kGrey5 = rgb(0xe8e6ea);
// Also the glint pixel in each eye and on glass lenses.
inline constexpr QRgb kPaper = rgb(0xf7f4ea);

// Skin
inline constexpr QRgb kSkin = rgb(0xf7d3b2);
inline constexpr QRgb kSkinShade = rgb(0xe2a883);
inline constexpr QRgb kSkinDark = rgb(0xb57a55);
inline constexpr QRgb kSkinDarkShade = rgb(0x8a573a);
inline constexpr QRgb kBlush = rgb(0xf0a090);
// Only the open-mouth frames fill with this; the closed frame draws a lip line instead.
inline constexpr QRgb kMouth = rgb(0x9c3b3b);

// Hair
inline constexpr QRgb kHairBlack = rgb(0x2e2834);
inline constexpr QRgb kHairBrown = rgb(0x6e4330);
inline constexpr QRgb kHairChestnut = rgb(0x9a5a32);
inline constexpr QRgb kHairBlond = rgb(0xe8c05e);
inline constexpr QRgb kHairGrey = rgb(0xb8b2b8);
inline constexpr QRgb kHairOrange = rgb(0xd0652e);
inline constexpr QRgb kHairPink = rgb(0xe8869e);
inline constexpr QRgb kHairNavy = rgb(0x34406a);

// Cloth
inline constexpr QRgb kRed = rgb(0xcf4a40);
inline constexpr QRgb kRedDark = rgb(0x8f2e32);
inline constexpr QRgb kOrange = rgb(0xe8893c);
inline constexpr QRgb kYellow = rgb(0xf4cf52);
inline constexpr QRgb kYellowDark = rgb(0xc69a2c);
inline constexpr QRgb kGreen = rgb(0x5aa34e);
inline constexpr QRgb kGreenDark = rgb(0x356f3e);
inline constexpr QRgb kTeal = rgb(0x3f9490);
inline constexpr QRgb kTealDark = rgb(0x2a6668);
inline constexpr QRgb kBlue = rgb(0x4a7cc4);
inline constexpr QRgb kBlueDark = rgb(0x2e4c88);
inline constexpr QRgb kNavy = rgb(0x263254);
inline constexpr QRgb kPurple = rgb(0x8460b0);
inline constexpr QRgb kPurpleDark = rgb(0x563f7c);
inline constexpr QRgb kPink = rgb(0xf09ab8);
inline constexpr QRgb kBrown = rgb(0x7d5436);
inline constexpr QRgb kBeige = rgb(0xd8bd90);
inline constexpr QRgb kShirt = rgb(0xeee9dc);

// Wood
inline constexpr QRgb kWoodLight = rgb(0xe2b57c);
inline constexpr QRgb kWood = rgb(0xc99358);
inline constexpr QRgb kWoodDark = rgb(0x9f6b3c);
inline constexpr QRgb kWoodDeep = rgb(0x6e4629);

// Office
inline constexpr QRgb kWall = rgb(0xf1e4c6);
inline constexpr QRgb kWallShade = rgb(0xdac8a2);
inline constexpr QRgb kWallDark = rgb(0xbba57d);
inline constexpr QRgb kTrim = rgb(0x8a6a4c);
// Each carpet pair alternates in 12-unit squares; the darker tone, shaded further, forms the
// two-unit border.
inline constexpr QRgb kCarpetBlue = rgb(0x7f98b8);
inline constexpr QRgb kCarpetBlueDark = rgb(0x6c84a6);
inline constexpr QRgb kCarpetGreen = rgb(0x86ad92);
inline constexpr QRgb kCarpetGreenDark = rgb(0x739c80);
inline constexpr QRgb kRug = rgb(0xd58a72);
inline constexpr QRgb kRugDark = rgb(0xb86e5a);
inline constexpr QRgb kDeskTop = rgb(0xecd2a4);
inline constexpr QRgb kDeskFront = rgb(0xc8a070);
inline constexpr QRgb kDeskSide = rgb(0xa8804f);
inline constexpr QRgb kMetal = rgb(0x9aa3b4);
inline constexpr QRgb kMetalDark = rgb(0x6a7386);

// Outdoors
inline constexpr QRgb kGrass = rgb(0x84bb5c);
inline constexpr QRgb kGrassDark = rgb(0x6ea34c);
inline constexpr QRgb kGrassLight = rgb(0x9ccc6e);
inline constexpr QRgb kPath = rgb(0xd4c4a0);
inline constexpr QRgb kPathDark = rgb(0xbcab86);
inline constexpr QRgb kConcrete = rgb(0xbdb8ae);
inline constexpr QRgb kConcreteDark = rgb(0x9e988e);
inline constexpr QRgb kSky = rgb(0x8fd0ee);
inline constexpr QRgb kSkyLight = rgb(0xc6ecf7);
inline constexpr QRgb kRoof = rgb(0xb8504a);
inline constexpr QRgb kRoofDark = rgb(0x8a3a3a);
// Window panes use this plain above their middle bar and mixed with kSkyLight below it.
inline constexpr QRgb kGlass = rgb(0x9fd8ea);
inline constexpr QRgb kGlassDark = rgb(0x5fa2c0);

// Screens and lights
inline constexpr QRgb kScreen = rgb(0x7ee3c8);
inline constexpr QRgb kScreenDark = rgb(0x2f8a86);
inline constexpr QRgb kScreenBlue = rgb(0x78b4f0);
// Alternates with kGreen for the server cabinet's status lights.
inline constexpr QRgb kLcd = rgb(0xd4f27a);
inline constexpr QRgb kLcdGround = rgb(0x233228);
inline constexpr QRgb kGold = rgb(0xf6c542);
inline constexpr QRgb kGoldLight = rgb(0xfff0a0);
inline constexpr QRgb kGoldDark = rgb(0xb8841c);

} // namespace artgen::pal
