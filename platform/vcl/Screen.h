// TScreen (Screen): the screen's size, the cursors by TCursor, the hint font, the forms that
// exist and which form and control are active; and the lookup of a component by a global name.
#pragma once

#include "ControlsCursor.h"
#include "GraphicsFont.h"

#include "classes/Component.h"

#include <map>
#include <vector>

class TCustomForm;
class TWinControl;

class TScreen : public TComponent {
    RVX_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* AOwner);
    ~TScreen() override;

    Integer Width() const;
    Integer Height() const;
    TFont* HintFont() const { return FHintFont; }
    void SetHintFont(TFont* Value) { FHintFont->Assign(Value); }
    // The cursor handle of a shape; crDefault gives the arrow.
    HCURSOR Cursors(TCursor Index) const;
    void SetCursors(TCursor Index, HCURSOR Value);
    // A cursor that overrides every control's while it is not crDefault.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);

    Integer FormCount() const { return static_cast<Integer>(FForms.size()); }
    TCustomForm* Forms(Integer Index) const { return FForms.at(static_cast<size_t>(Index)); }
    TCustomForm* ActiveForm() const { return FActiveForm; }
    TWinControl* ActiveControl() const { return FActiveControl; }

    // Kept by the forms themselves.
    void AddForm(TCustomForm* Form);
    void RemoveForm(TCustomForm* Form);
    void SetActive(TCustomForm* Form, TWinControl* Control);

private:
    TFont* FHintFont;
    std::map<int, HCURSOR> FCursors;
    TCursor FCursor = crDefault;
    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
    TWinControl* FActiveControl = nullptr;
};

extern TScreen* Screen;

// A form by its name; registered with the reader so dotted references ("Form2.PopupMenu1")
// resolve to components of other forms. None when unknown.
TComponent* FindScreenForm(std::string_view Name);
