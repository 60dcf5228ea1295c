// Tab images: a page's ImageIndex draws that image of the page control's Images on its tab, the
// tab widening to hold it; freeing the image list takes the images away.
#include "StockControlsFixture.h"

#include "vcl/ComCtrlsPageControl.h"
#include "vcl/GraphicsBitmap.h"
#include "vcl/GraphicsImageList.h"

TEST_F(StockScenario, TabSheetImageIndexDrawsTheImageOnItsTab) {
    auto* Images = TImageList::Create(Form);
    Images->SetSize(16, 16);
    TOwnedPtr<TBitmap> Red(TBitmap::Create());
    Red->SetSize(16, 16);
    Red->Canvas()->Brush()->SetColor(clRed);
    Red->Canvas()->FillRect({0, 0, 16, 16});
    Images->Add(Red.get(), nullptr);

    auto* Pages = Add<TPageControl>("PageControl1", Bounds(10, 10, 300, 120));
    for (const char* Name : {"TabSheet1", "TabSheet2"}) {
        TTabSheet* Sheet = TTabSheet::Create(Form);
        Sheet->SetName(Name);
        Sheet->SetCaption(Name);
        Sheet->SetPageControl(Pages);
    }
    const Integer PlainWidth = Pages->TabRect(1).Width();
    Pages->SetImages(Images);
    Pages->Pages(1)->SetImageIndex(0);
    Pages->Pages(0)->SetImageIndex(5); // no such image: a plain tab
    Display.RunUntilIdle();

    const TRect Tab = Pages->TabRect(1);
    EXPECT_EQ(Tab.Width(), PlainWidth + 16 + 3);
    EXPECT_EQ(Pages->TabRect(0).Width(), PlainWidth);
    const TPoint ImageCentre{Tab.Left + 5 + 8, Tab.Top + Tab.Height() / 2};
    EXPECT_EQ(Pixel(Pages, ImageCentre), ColorToRGB(clRed));
    ClickAt(Pages, ImageCentre);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);

    Images->Free();
    EXPECT_EQ(Pages->Images(), nullptr);
    EXPECT_EQ(Pages->TabRect(1).Width(), PlainWidth);
}
