// The names and control ids of the dialogs in resources/graphs/. A swatch or thumbnail is created over a
// placeholder, whose id ends in "Frame". An id that ends in "0" is the first of eight in a row.
#pragma once

constexpr const char* kGraphDialog = "FZGRAPH";
constexpr const char* kGraphLabelsDialog = "FZGLABELS";
constexpr const char* kPictureDialog = "GRAPHIC";
constexpr const char* kAspectDialog = "FZGASPECT";
constexpr const char* kResizeDialog = "GRAPHICSCALE";
constexpr const char* kOrientationDialog = "PLT3DCTRL";
constexpr const char* kGraphLinesDialog = "FZGLINES";
constexpr const char* kGraphValuesDialog = "FZGVALUES";
constexpr const char* kGraphSourceDialog = "FZGSOURCE";
constexpr const char* kGraphOrderDialog = "FZGORDER";
constexpr const char* kGalleryDialog = "FZGRF_GALLERY";
constexpr const char* kGroupNameDialog = "GET_STRING";

constexpr const char* kSample3DIcon = "KJIcon";

// Printing, size and border, in kGraphDialog and kPictureDialog.
enum ObjectControl {
    kObjectBorder = 253,
    kObjectWidth = 272,
    kObjectWidthLabel = 273,
    kObjectInset = 274,
    kObjectInsetLabel = 275,
    kObjectDefaultSize = 276,
    kObjectDontPrint = 311,
};

enum GraphControl {
    kGraphLegend = 207,
    kGraphThreeD = 293,
    kGraphOrientation = 294,
    kGraphLabels = 296,
    kGraphLineFormat = 297,
    kGraphValues = 320,
    kGraphGallery = 321,
    kGraphAspect = 537,
    kGraphNumberFormat = 538,
    kGraphAutomatic = 837,
    kGraphManual = 838,
    kGraphMinimum = 839,
    kGraphMaximum = 840,
    kGraphMinimumLabel = 841,
    kGraphMaximumLabel = 842,
};

enum GraphLabelsControl {
    kLabelsTitleFont = 231,
    kLabelsAxisFont = 232,
    kLabelsTickFont = 233,
    kLabelsLegendFont = 234,
    kLabelsAxesFrame = 302,
    kLabelsLabelFrame = 306,
    kLabelsTitleFrame = 307,
    kLabelsAxesColour = 308,
    kLabelsLabelColour = 309,
    kLabelsTitleColour = 310,
    kLabelsShowTitle = 313,
    kLabelsValueText = 314,
    kLabelsShowValue = 315,
    kLabelsGradeText = 316,
    kLabelsShowGrade = 317,
    kLabelsLegendFrame = 318,
    kLabelsLegendColour = 319,
    kLabelsFloorFrame = 382,
    kLabelsBackgroundFrame = 530,
    kLabelsValueTicks = 531,
    kLabelsValueLabels = 532,
    kLabelsGradeTicks = 533,
    kLabelsGradeLabels = 534,
    kLabelsBackgroundColour = 535,
    kLabelsFloorColour = 536,
    kLabelsWallFrame = 539,
    kLabelsWallColour = 540,
    kLabelsTitleText = 843,
};

// The buttons of kOrientationDialog and kAspectDialog.
enum ApplyControl { kApplyOk = 288, kApplyCancel = 289, kApplyNow = 290 };

enum OrientationControl {
    kOrientRotation = 280,
    kOrientRotationBar = 281,
    kOrientTilt = 282,
    kOrientTiltBar = 283,
    kOrientPerspective = 284,
    kOrientPerspectiveBar = 285,
    kOrientPreview = 286,
    kOrientPreviewFrame = 287,
    kOrientRightAngles = 291,
    kOrientPerspectiveLabel = 292,
};

enum AspectControl {
    kAspectXRange = 541,
    kAspectYRange = 542,
    kAspectThickness = 543,
    kAspectSeparation = 544,
    kAspectThicknessLabel = 545,
    kAspectSeparationLabel = 546,
};

enum ResizeControl { kResizeX = 547, kResizeY = 548 };

// The controls that a column of kGraphLinesDialog has for the eight slots, and for "All Lines".
struct LineBoxIds {
    int slot0, all;
};

struct LineSwatchIds {
    int frame0, slot0, allFrame, all;
};

constexpr LineBoxIds kLinesPoints{256, 390};
constexpr LineBoxIds kLinesOutline{243, 389};
constexpr LineBoxIds kLinesFill{450, 386};
constexpr LineBoxIds kLinesRibbon{330, 392};
constexpr LineSwatchIds kLinesLineColour{440, 490, 385, 266};
constexpr LineSwatchIds kLinesPen{470, 500, 387, 269};
constexpr LineSwatchIds kLinesFillColour{235, 520, 388, 267};
constexpr LineSwatchIds kLinesFillBrush{460, 510, 384, 270};
constexpr LineSwatchIds kLinesRibbonColour{350, 360, 393, 268};
constexpr LineSwatchIds kLinesRibbonBrush{340, 370, 391, 271};

enum GraphLinesControl {
    kLinesRibbonShowHeading = 383,
    kLinesAllLabel = 394,
    kLinesRibbonHeading = 395,
    kLinesRibbonColourUpper = 396,
    kLinesRibbonColourHeading = 397,
    kLinesRibbonBrushUpper = 398,
    kLinesRibbonBrushHeading = 399,
    kLinesFillBrushHeading = 404,
    kLinesSource0 = 430,
    kLinesShowAll = 1058,
};

enum GraphValuesControl {
    kValuesAdd = 402,
    kValuesReorder = 403,
    kValuesHide0 = 410,
    kValuesName0 = 420,
    kValuesSource0 = 430,
    kValuesDelete0 = 480,
};

constexpr int kGraphSourceText = 295;

enum GraphOrderControl {
    kOrderList = 405,
    kOrderTop = 406,
    kOrderUp = 407,
    kOrderDown = 408,
    kOrderBottom = 409,
};

enum GalleryControl {
    kGalleryTitle = 1003,
    kGalleryFrame0 = 1011,
    kGalleryThumbnail0 = 1031,
    kGalleryNext = 1050,
    kGalleryPrevious = 1051,
    kGalleryDeleteTemplate = 1052,
    kGalleryInsertTemplate = 1053,
    kGalleryRenameGroup = 1055,
    kGalleryNewGroup = 1059,
    kGalleryDeleteGroup = 1060,
};

enum GroupNameControl { kGroupNameText = 1056, kGroupNamePrompt = 1057 };
