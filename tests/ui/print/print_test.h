// The whole program, set to Letter paper without headings. The margins leave 576 by 816 pixels, and rows and
// columns take 100 each: a page holds 5 columns and 8 rows.
#pragma once

#include <gmock/gmock.h>

#include "engine/store.h"
#include "fuzzy/gmem.h"
#include "graphs/objects/graphic_list.h"
#include "platform/gdi.h"
#include "platform/metafile.h"
#include "resources/ids/print.h"
#include "tests/support/layer_test.h"
#include "tests/support/program_test.h"

class PrintTest : public ProgramTest {
protected:
    static constexpr COLORREF kPictureColour = RGB(255, 0, 0);

    void SetUp() override {
        ProgramTest::SetUp();
        SHEET* sheet = ActiveSheet();
        GrowSheet(sheet, 23, 15);
        std::fill_n(sheet->hCWd, sheet->Cols, 99);
        std::fill_n(sheet->hRHt, sheet->Rows, 99);
        sheet->PrtParam.format = {};
        ChoosePaper(kIdPortrait);
    }

    static void ChoosePaper(int orientation) {
        ExpectDialog([=](HWND dialog) {
            ChooseItem(dialog, kIdPaper, "Letter");
            ClickButton(dialog, orientation);
            ClickButton(dialog, IDOK);
        });
        Command(kCmdPrinterSetup);
    }

    static void ChooseManualPagination() {
        ExpectDialog([](HWND dialog) {
            ClickButton(dialog, kIdRepageManual);
            ClickButton(dialog, IDOK);
        });
        Command(kCmdPrefsPagination);
    }

    static void CommandOn(std::string_view range, int command) {
        Select(range);
        Command(command);
    }

    // A picture of one colour, a little inside the cell.
    static GRAPHIC* AddPicture(std::string_view address, int width, int height) {
        const HDC dc = CreateMetaFile();
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowExt(dc, 1, 1);
        FillRect(dc, {0, 0, 1, 1}, Owned(CreateSolidBrush(kPictureColour)));
        GRAPHIC* picture = ChkNew<GRAPHIC>("test");
        *picture = {.type = GraphicType::Picture,
                    .cell = At(address),
                    .xOff = 10,
                    .yOff = 10,
                    .width = width,
                    .height = height,
                    .hGraph = CloseMetaFile(dc),
                    .rGraph = {0, 0, width, height}};
        AppendGraph(ActiveSheet(), picture);
        return picture;
    }

    // The first row or column of each band, and then the last that is printed.
    static std::vector<int> RowBreaks() {
        const tagPRINTSU* setup = ActiveSheet()->PrintSU;
        return {setup->RowBrk, setup->RowBrk + setup->nRBrk + 1};
    }

    static std::vector<int> ColumnBreaks() {
        const tagPRINTSU* setup = ActiveSheet()->PrintSU;
        return {setup->ColBrk, setup->ColBrk + setup->nCBrk + 1};
    }
};
