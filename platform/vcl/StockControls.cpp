/*
 * Makes the stock controls known to the class registry, so form files can create them by class
 * name. It also lets the form reader and writer turn colour and character-set names into numbers
 * and back. RegisterIdents wraps each pair of 32-bit conversion functions for the 64-bit
 * integer-constant interface.
 */
#include "StockControls.h"

#include "ButtonsBitBtn.h"
#include "ButtonsSpeedButton.h"
#include "ColorGrid.h"
#include "ComCtrlsPageControl.h"
#include "ComCtrlsStatusBar.h"
#include "ComCtrlsToolBar.h"
#include "ComCtrlsUpDown.h"
#include "ControlPlaceholder.h"
#include "DialogsFile.h"
#include "ExtCtrlsBevel.h"
#include "ExtCtrlsImage.h"
#include "ExtCtrlsLabeledEdit.h"
#include "ExtCtrlsPanel.h"
#include "ExtCtrlsRadioGroup.h"
#include "ExtCtrlsShape.h"
#include "ExtCtrlsSplitter.h"
#include "Frames.h"
#include "GridsStringGrid.h"
#include "Menus.h"
#include "SpinEdit.h"
#include "StdCtrlsButtons.h"
#include "StdCtrlsComboBox.h"
#include "StdCtrlsEdit.h"
#include "StdCtrlsGroupBox.h"
#include "StdCtrlsLabel.h"
#include "StdCtrlsListBox.h"
#include "StdCtrlsMemo.h"

#include "rtl/ClassRegistry.h"
#include "rtl/IntegerConsts.h"

namespace {

using TIdentToValue = bool (*)(std::string_view, int32_t&);
using TValueToIdent = bool (*)(int32_t, std::string&);

// Form files name colours (clBtnFace) and character sets (DEFAULT_CHARSET): the reader and the
// writer map them through these.
void RegisterIdents(PTypeInfo Type, TIdentToValue ToValue, TValueToIdent ToIdent) {
    // A type that already has a mapping keeps it, so a second registration adds nothing.
    if (FindIntToIdent(Type))
        return;
    RegisterIntegerConsts(
        Type,
        [ToValue](std::string_view Ident, int64_t& Value) {
            // On an unknown name the function returns false and leaves Value untouched.
            int32_t V = 0;
            if (!ToValue(Ident, V))
                return false;
            Value = V;
            return true;
        },
        [ToIdent](int64_t Value, std::string& Ident) {
            // The 64-bit value is narrowed to 32 bits before the name is looked up.
            return ToIdent(static_cast<int32_t>(Value), Ident);
        });
}

} // namespace

void RegisterStockControls() {
    RegisterControlPlaceholders();
    RegisterIdents(TypeInfo<TColor>(), IdentToColor, ColorToIdent);
    RegisterIdents(TypeInfo<TFontCharset>(), IdentToCharset, CharsetToIdent);
    RegisterClasses({TButton::StaticClass(), TCheckBox::StaticClass(), TRadioButton::StaticClass(),
                     TEdit::StaticClass(), TLabel::StaticClass(), TGroupBox::StaticClass(),
                     TMemo::StaticClass(), TPanel::StaticClass(), TPageControl::StaticClass(),
                     TTabSheet::StaticClass(), TUpDown::StaticClass()});
    RegisterClasses({TFrame::StaticClass(), TMainMenu::StaticClass(), TPopupMenu::StaticClass(),
                     TMenuItem::StaticClass()});
    RegisterClasses(
        {TListBox::StaticClass(), TOpenDialog::StaticClass(), TSaveDialog::StaticClass()});
    RegisterClasses({TDrawGrid::StaticClass(), TStringGrid::StaticClass(), TToolBar::StaticClass(),
                     TToolButton::StaticClass(), TImage::StaticClass(), TColorGrid::StaticClass()});
    RegisterClasses({TComboBox::StaticClass(), TSpeedButton::StaticClass(),
                     TLabeledEdit::StaticClass(), TBitBtn::StaticClass(), TBevel::StaticClass()});
    RegisterClasses({TSplitter::StaticClass(), TSpinEdit::StaticClass(), TRadioGroup::StaticClass(),
                     TShape::StaticClass(), TStatusBar::StaticClass()});
}
