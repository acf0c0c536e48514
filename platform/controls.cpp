/*
 * Keeps the state of forms and their controls with no screen needed: a Control stores its geometry
 * in twips along with list, tab and grid data, and each setter that changes something ends in
 * changed(), which reaches the form's window, if there is one, through Form::controlChanged. The
 * User* functions play what a player does: they ignore controls that are hidden or disabled,
 * change state through the same setters, then raise the form's events in a set order. ControlArray
 * owns indexed controls and registers each one with its Form, which keeps the paint order and the
 * creation order, plus a snapshot of its design that LoadAsDesigned restores on every later load.
 * File-wide registries (loaded forms, an unload hook, queued modal actions, default-instance
 * releases) let the program and tests see and drive forms.
 */
#include "platform/controls.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <utility>

#include "platform/formwindow.h"
#include "platform/help_viewer.h"
#include "platform/twips.h"
#include "platform/vberror.h"

namespace vb {

namespace {
// Forms between Load and Unload, in load order: Load pushes, and Unload and the destructor erase.
// Each registry here is a function-local static, so there is one instance, built on first use.
std::vector<Form*>& loadedForms() {
    static std::vector<Form*> f;
    return f;
}
// When off, Show never makes a FormWindow, so forms run and raise events with no screen at all.
bool& screenWindowsFlag() {
    static bool on = true;
    return on;
}
// Called with the form at the end of each Unload that is not cancelled, if a hook is set.
std::function<void(Form*)>& unloadHook() {
    static std::function<void(Form*)> hook;
    return hook;
}
// A player's action held until the form with this name is shown modally while modal scripting is
// on.
struct ModalAction {
    QString formName;
    std::function<void(Form&)> action;
};
// First in, first out: Show runs the actions at the front that name its form, and stops at the
// first action that names another form.
std::deque<ModalAction>& modalActions() {
    static std::deque<ModalAction> queue;
    return queue;
}
// Release functions in the order they were registered.
std::vector<void (*)()>& defaultInstances() {
    static std::vector<void (*)()> releases;
    return releases;
}
bool& modalScriptingFlag() {
    static bool on = false;
    return on;
}
// Twips in one unit of a scale mode: kTwipsPerPixel for Pixels and 1 for every other mode, so
// values in twips pass through unchanged.
double unitTw(ScaleMode m) { return m == ScaleMode::Pixels ? screen::kTwipsPerPixel : 1.0; }
}  // namespace

namespace forms {
const std::vector<Form*>& loaded() { return loadedForms(); }
void setScreenWindows(bool on) { screenWindowsFlag() = on; }
bool screenWindows() { return screenWindowsFlag(); }
void setUnloadHook(std::function<void(Form*)> hook) { unloadHook() = std::move(hook); }
void setModalScripting(bool on) { modalScriptingFlag() = on; }
bool modalScripting() { return modalScriptingFlag(); }
void queueModalAction(const QString& formName, std::function<void(Form&)> action) {
    modalActions().push_back({formName, std::move(action)});
}
int pendingModalActions() { return static_cast<int>(modalActions().size()); }
void clearModalActions() { modalActions().clear(); }
void registerDefaultInstance(void (*release)()) { defaultInstances().push_back(release); }
void releaseDefaultInstances() {
    // The list is copied before the loop, so a release that registers or clears entries does not
    // disturb it; the newest registration is released first.
    const std::vector<void (*)()> releases = defaultInstances();
    for (auto it = releases.rbegin(); it != releases.rend(); ++it) (*it)();
}
}  // namespace forms

// The frame is counted as 8 pixels; its height adds the current screen's caption height.
double FrameWidthTw() { return screen::PixelsToTwips(8); }
double FrameHeightTw() { return screen::PixelsToTwips(8 + screen::Current().captionHeightPx); }

// The int32 holds red in its low byte, green in the next and blue in the third; the top byte is
// ignored.
QColor toQColor(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Top-left corners for tiling picture over area, row by row; empty if any size is not positive.
// For example, area 250x100 and picture 100x60 give tileW 100, tileH 60, 3 columns and 2 rows: x
// takes 0, 100, 200 and y takes 0, 60, which makes six points, and the tile at x 200 is clipped at
// 250.
std::vector<QPoint> TilePositions(QSize area, QSize picture) {
    std::vector<QPoint> out;
    if (area.width() <= 0 || area.height() <= 0 || picture.width() <= 0 || picture.height() <= 0) return out;
    const int tileW = std::min(picture.width(), area.width());
    const int tileH = std::min(picture.height(), area.height());
    const int columns = area.width() / tileW + 1;
    const int rows = area.height() / tileH + 1;
    // A step that would pass the edge stays where it is: the last tile of a
    // row or column is painted again, clipped.
    const auto step = [](int at, int tile, int edge) { return at + tile > edge ? at : at + tile; };
    int y = 0;
    for (int r = 0; r < rows && y < area.height(); ++r) {
        int x = 0;
        for (int c = 0; c < columns && x < area.width(); ++c) {
            // A point equal to the last one listed is not listed again.
            if (out.empty() || out.back() != QPoint(x, y)) out.emplace_back(x, y);
            x = step(x, tileW, area.width());
        }
        y = step(y, tileH, area.height());
    }
    return out;
}

// ---------------------------------------------------------------- Control

Control::Control(Form* form, Kind kind, QString name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {
    // Some kinds start with values other than the member defaults, and a grid starts with 2 rows
    // and 2 columns; resizeGrid here calls no changed().
    if (kind_ == Kind::Label) {
        BackColor_ = 0x8000;
        BackStyle_ = 0;
        ForeColor_ = 0xFFFFFF;
    }
    if (kind_ == Kind::Shape) BackStyle_ = 0;
    if (kind_ == Kind::PictureBox) BorderStyle_ = 1;
    if (kind_ == Kind::CheckBox) BackStyle_ = 0;
    if (kind_ == Kind::TabStrip) BackColor_ = 0xF0F0F0;
    if (kind_ == Kind::Grid) resizeGrid(2, 2);
}

// These four kinds have no window of their own; paintOrder puts them before windowed controls.
bool Control::windowless() const {
    return kind_ == Kind::Image || kind_ == Kind::Label || kind_ == Kind::Shape ||
           kind_ == Kind::Line;
}

// Positions are stored in twips, and the public getters and setters use the form's scale mode. For
// example, with Pixels, setLeft(10) stores 10 * kTwipsPerPixel twips. form_ is read without a
// check here, so these need a control that belongs to a form.
double Control::toTw(double v) const { return v * unitTw(form_->scaleMode()); }
double Control::fromTw(double v) const { return v / unitTw(form_->scaleMode()); }

double Control::Left() const { return fromTw(leftTw_); }
double Control::Top() const { return fromTw(topTw_); }
double Control::Width() const { return fromTw(widthTw_); }
double Control::Height() const { return fromTw(heightTw_); }
void Control::setLeft(double v) { setGeometryTw(toTw(v), topTw_, widthTw_, heightTw_); }
void Control::setTop(double v) { setGeometryTw(leftTw_, toTw(v), widthTw_, heightTw_); }
void Control::setWidth(double v) {
    // A negative width or height raises ErrInvalidCall; a negative left or top is allowed.
    if (v < 0) raise(ErrInvalidCall);
    setGeometryTw(leftTw_, topTw_, toTw(v), heightTw_);
}
void Control::setHeight(double v) {
    if (v < 0) raise(ErrInvalidCall);
    setGeometryTw(leftTw_, topTw_, widthTw_, toTw(v));
}
void Control::Move(double left, double top) {
    setGeometryTw(toTw(left), toTw(top), widthTw_, heightTw_);
}
void Control::Move(double left, double top, double width, double height) {
    if (width < 0 || height < 0) raise(ErrInvalidCall);
    setGeometryTw(toTw(left), toTw(top), toTw(width), toTw(height));
}
// Converts the stored twips with screen::TwipsToPixels, whatever the form's scale mode is.
QRectF Control::rectPx() const {
    return QRectF(screen::TwipsToPixels(leftTw_), screen::TwipsToPixels(topTw_), screen::TwipsToPixels(widthTw_),
                  screen::TwipsToPixels(heightTw_));
}

void Control::setRectPx(const QRectF& r) {
    setGeometryTw(screen::PixelsToTwips(r.x()), screen::PixelsToTwips(r.y()), screen::PixelsToTwips(r.width()),
                  screen::PixelsToTwips(r.height()));
}

void Control::setGeometryTw(double left, double top, double width, double height) {
    // Exact equality returns before changed(), so setting the same geometry again does not reach
    // the window.
    if (left == leftTw_ && top == topTw_ && width == widthTw_ && height == heightTw_) return;
    leftTw_ = left;
    topTw_ = top;
    widthTw_ = width;
    heightTw_ = height;
    changed();
}

double Control::X1() const { return fromTw(x1Tw_); }
double Control::Y1() const { return fromTw(y1Tw_); }
double Control::X2() const { return fromTw(x2Tw_); }
double Control::Y2() const { return fromTw(y2Tw_); }
// Line ends are stored in twips too; unlike setGeometryTw, this calls changed() even when the
// values are the same.
void Control::setLineEnds(double x1, double y1, double x2, double y2) {
    x1Tw_ = toTw(x1);
    y1Tw_ = toTw(y1);
    x2Tw_ = toTw(x2);
    y2Tw_ = toTw(y2);
    changed();
}

// Position 0 moves the control to the end of the form's order (painted last); any other value
// moves it to the start.
void Control::ZOrder(int position) {
    if (position == 0)
        form_->bringToFront(this);
    else
        form_->sendToBack(this);
}

Panel& Control::Panels(int index) {
    // Goes through the const overload for the bounds check; changed() is called up front because
    // the caller may write through the returned reference, and it is called for reads too.
    Panel& panel = const_cast<Panel&>(std::as_const(*this).Panels(index));
    changed();
    return panel;
}

const Panel& Control::Panels(int index) const {
    // Panels are numbered from 1 to PanelCount; 0 or anything above raises ErrSubscript.
    if (index < 1 || index > PanelCount()) raise(ErrSubscript);
    return panels_[static_cast<std::size_t>(index - 1)];
}

void Control::setPanelCount(int n) {
    // A negative count becomes 0; growing appends default panels and shrinking drops the last
    // ones.
    panels_.resize(static_cast<std::size_t>(std::max(0, n)));
    changed();
}

// Copies the listed design state but not the form, kind, name, index, container or panels, nor
// members left out of the list such as the tab tool tips and RowSel. ControlArray::Load uses it so
// a new element looks like the first one.
void Control::copyPropertiesFrom(const Control& o) {
    Drawn_ = o.Drawn_;
    Visible_ = o.Visible_;
    Enabled_ = o.Enabled_;
    BorderStyle_ = o.BorderStyle_;
    BorderWidth_ = o.BorderWidth_;
    BackColor_ = o.BackColor_;
    ForeColor_ = o.ForeColor_;
    BorderColor_ = o.BorderColor_;
    FillColor_ = o.FillColor_;
    FillStyle_ = o.FillStyle_;
    BackStyle_ = o.BackStyle_;
    Shape_ = o.Shape_;
    ToolTipText_ = o.ToolTipText_;
    Tag_ = o.Tag_;
    Caption_ = o.Caption_;
    FontName_ = o.FontName_;
    FontSize_ = o.FontSize_;
    FontBold_ = o.FontBold_;
    FontItalic_ = o.FontItalic_;
    Alignment_ = o.Alignment_;
    Stretch_ = o.Stretch_;
    WordWrap_ = o.WordWrap_;
    Picture_ = o.Picture_;
    MouseIcon_ = o.MouseIcon_;
    OwnScaleMode_ = o.OwnScaleMode_;
    Default_ = o.Default_;
    Cancel_ = o.Cancel_;
    text_ = o.text_;
    list_ = o.list_;
    listIndex_ = o.listIndex_;
    itemData_ = o.itemData_;
    selected_ = o.selected_;
    newIndex_ = o.newIndex_;
    MultiLine_ = o.MultiLine_;
    Value_ = o.Value_;
    leftTw_ = o.leftTw_;
    topTw_ = o.topTw_;
    widthTw_ = o.widthTw_;
    heightTw_ = o.heightTw_;
    x1Tw_ = o.x1Tw_;
    y1Tw_ = o.y1Tw_;
    x2Tw_ = o.x2Tw_;
    y2Tw_ = o.y2Tw_;
    SelStart_ = o.SelStart_;
    Locked_ = o.Locked_;
    MaxLength_ = o.MaxLength_;
    Min_ = o.Min_;
    Max_ = o.Max_;
    SmallChange_ = o.SmallChange_;
    LargeChange_ = o.LargeChange_;
    Style_ = o.Style_;
    SelLength_ = o.SelLength_;
    tabCaptions_ = o.tabCaptions_;
    tab_ = o.tab_;
    rows_ = o.rows_;
    cols_ = o.cols_;
    row_ = o.row_;
    col_ = o.col_;
    cells_ = o.cells_;
    cellColours_ = o.cellColours_;
    colWidths_ = o.colWidths_;
    colAlignments_ = o.colAlignments_;
    FixedRows_ = o.FixedRows_;
    FixedCols_ = o.FixedCols_;
    changed();
}

void Control::copyDesignFrom(const Control& o) {
    copyPropertiesFrom(o);
    // Adds the panels, which copyPropertiesFrom leaves out; design snapshots and restores go
    // through this.
    panels_ = o.panels_;
}

// ---- Text boxes and check boxes: what the player does -------------------

namespace {
// Typing replaces a text box's text (the caret stays where the typing
// left it on the screen), up to its most characters; a locked box takes
// none.
void typeIntoTextBox(Control& c, const QString& text) {
    // A locked box ignores the typing and raises no Change. A MaxLength of 0 or less means no
    // limit; with MaxLength 5, typing "abcdefg" keeps "abcde".
    if (c.Locked()) return;
    c.setText(c.MaxLength() > 0 ? text.left(c.MaxLength()) : text);
    // Change is raised even when the text did not change, because setText then returns early
    // without changed().
    if (c.form()) c.form()->Change(c);
}

// A click on an option button: it is selected, and a new selection is
// reported.
void clickOptionButton(Control& c) {
    Form* form = c.form();
    if (!form) return;
    constexpr int kLeftButton = 1;
    form->MouseDown(c, kLeftButton, 0, 0, 0);
    // Read before SelectOption, which sets Value to 1, so Click is raised only for a button that
    // was not already selected; MouseDown and MouseUp come either way.
    const bool fresh = c.Value() != 1;
    SelectOption(c);
    if (fresh) form->Click(c);
    form->MouseUp(c, kLeftButton, 0, 0, 0);
}

// A press on a text box, or a check box's tick turned over by a click.
void clickTextOrCheckBox(Control& c) {
    Form* form = c.form();
    if (!form) return;
    constexpr int kLeftButton = 1;
    form->MouseDown(c, kLeftButton, 0, 0, 0);
    // A check box gets Press, which in Form flips its Value and raises Click, before MouseUp; a
    // text box gets Click after MouseUp.
    if (c.kind() == Kind::CheckBox) {
        form->Press(c);
        form->MouseUp(c, kLeftButton, 0, 0, 0);
    } else {
        form->MouseUp(c, kLeftButton, 0, 0, 0);
        form->Click(c);
    }
}
}  // namespace

void Control::setText(const QString& text) {
    // Setting the same text does nothing. A text that no longer matches the picked entry clears
    // ListIndex to -1; if it matches, ListIndex stays.
    if (text == text_) return;
    text_ = text;
    if (listIndex_ >= 0 && list_[static_cast<std::size_t>(listIndex_)] != text_) listIndex_ = -1;
    changed();
}

void Control::AddItem(const QString& item) {
    // On a grid the item is split on tabs into a new last row: "a\tb\tc" in 2 columns fills "a"
    // and "b", and parts past the last column are dropped. A list gets the item appended with item
    // data 0, unselected, and NewIndex set to its position.
    if (kind_ == Kind::Grid) {
        const QStringList parts = item.split('\t');
        const int row = rows_;
        resizeGrid(rows_ + 1, cols_);
        for (int col = 0; col < cols_ && col < parts.size(); ++col) cells_[cellAt(row, col)] = parts[col];
        changed();
        return;
    }
    list_.push_back(item);
    itemData_.push_back(0);
    selected_.push_back(0);
    newIndex_ = ListCount() - 1;
    changed();
}

void Control::RemoveItem(int index) {
    if (kind_ == Kind::Grid) {
        if (index < 0 || index >= rows_) raise(381, "Invalid property array index");
        // Cells are stored row by row, so a row's cells and colours are cols_ entries in a row
        // starting at column 0.
        const auto first = static_cast<std::ptrdiff_t>(cellAt(index, 0));
        cells_.erase(cells_.begin() + first, cells_.begin() + first + cols_);
        cellColours_.erase(cellColours_.begin() + first, cellColours_.begin() + first + cols_);
        --rows_;
        // Row and RowSel are pulled back into the smaller range; with no rows left both become 0.
        row_ = std::clamp(row_, 0, std::max(0, rows_ - 1));
        rowSel_ = std::clamp(rowSel_, 0, std::max(0, rows_ - 1));
        changed();
        return;
    }
    if (index < 0 || index >= ListCount()) raise(381, "Invalid property array index");
    list_.erase(list_.begin() + index);
    itemData_.erase(itemData_.begin() + index);
    selected_.erase(selected_.begin() + index);
    // ListIndex follows the entry it pointed at: removing index 2 while ListIndex is 4 makes it 3,
    // and removing the picked entry makes it -1.
    newIndex_ = -1;
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    changed();
}

void Control::Clear() {
    if (kind_ == Kind::Grid) {
        // A grid keeps its size, colours, widths and alignments; only the texts are emptied.
        std::fill(cells_.begin(), cells_.end(), QString());
        changed();
        return;
    }
    list_.clear();
    itemData_.clear();
    selected_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    changed();
}

// The bounds check shared by ItemData and Selected; it raises before any vector is indexed.
std::size_t Control::entryAt(int index) const {
    if (index < 0 || index >= ListCount()) raise(381, "Invalid property array index");
    return static_cast<std::size_t>(index);
}

int Control::ItemData(int index) const { return itemData_[entryAt(index)]; }

void Control::setItemData(int index, int value) {
    itemData_[entryAt(index)] = value;
    changed();
}

bool Control::Selected(int index) const { return selected_[entryAt(index)] != 0; }

void Control::setSelected(int index, bool on) {
    // selected_ holds one char per entry; only a real change calls changed().
    char& tick = selected_[entryAt(index)];
    if ((tick != 0) == on) return;
    tick = on ? 1 : 0;
    changed();
}

const QString& Control::List(int index) const {
    if (index < 0 || index >= ListCount()) raise(381, "Invalid property array index");
    return list_[static_cast<std::size_t>(index)];
}

void Control::setListIndex(int index) {
    // -1 clears the pick and keeps the text. Any other index copies that entry into the text
    // directly, bypassing setText, so ListIndex is not reset by the mismatch check.
    if (index < -1 || index >= ListCount()) raise(380, "Invalid property value");
    listIndex_ = index;
    if (index >= 0) text_ = list_[static_cast<std::size_t>(index)];
    changed();
}

void UserTypes(Control& c, const QString& text) {
    // Typing into a hidden or disabled control, or into a combo box whose Style is 2, is ignored.
    if (!c.shown() || !c.Enabled()) return;
    if (c.kind() == Kind::ComboBox && c.Style() == 2) return;
    if (c.kind() == Kind::TextBox) {
        typeIntoTextBox(c, text);
        return;
    }
    // Other kinds take the typed text as is, with no MaxLength or Locked check; the pick is
    // cleared after setText, and setListIndex(-1) keeps the new text.
    c.setText(text);
    c.setListIndex(-1);
    if (c.form()) c.form()->Change(c);
}

void UserPicks(Control& c, int index) {
    // An out-of-range index raises from setListIndex before Click; picking the current entry again
    // still raises Click.
    if (!c.shown() || !c.Enabled()) return;
    c.setListIndex(index);
    if (c.form()) c.form()->Click(c);
}

void UserChecks(Control& c, int index) {
    // Only list boxes: the entry's tick is flipped, the entry becomes ListIndex (and so the text),
    // then Click is raised.
    if (!c.shown() || !c.Enabled() || c.kind() != Kind::ListBox) return;
    c.setSelected(index, !c.Selected(index));
    c.setListIndex(index);
    if (c.form()) c.form()->Click(c);
}

void UserClicks(Control& c) {
    if (!c.shown() || !c.Enabled()) return;
    if (c.kind() == Kind::TextBox || c.kind() == Kind::CheckBox) {
        clickTextOrCheckBox(c);
        return;
    }
    if (c.kind() == Kind::OptionButton) {
        clickOptionButton(c);
        return;
    }
    // Other kinds skip the mouse events and go straight to the form's Press.
    if (c.form()) c.form()->Press(c);
}

// ---- Option buttons, scroll bars and focus --------------------------------

void SelectOption(Control& c) {
    // Option buttons with the same container (null means the form itself) form one group: all the
    // others are cleared, then this one is set. No events are raised here, and without a form only
    // this button is set.
    if (Form* form = c.form()) {
        for (Control* other : form->controls())
            if (other != &c && other->kind() == Kind::OptionButton && other->Container() == c.Container())
                other->setValue(0);
    }
    c.setValue(1);
}

void UserScrolls(Control& c, int value) {
    if (!c.shown() || !c.Enabled()) return;
    // Min and Max may come in either order: with Min 10 and Max 0, a value of 15 is clamped to 10.
    // A value that is already current raises no Change.
    const int low = std::min(c.Min(), c.Max());
    const int high = std::max(c.Min(), c.Max());
    value = std::clamp(value, low, high);
    if (value == c.Value()) return;
    c.setValue(value);
    if (c.form()) c.form()->Change(c);
}

void Control::SetFocus() {
    // Raises ErrInvalidCall for a control that is hidden, counting one hidden through a container,
    // or that is disabled.
    if (!shown() || !Enabled()) raise(ErrInvalidCall);
    if (form_) form_->focusControl(*this);
}

void Control::setContainer(Control* box, int tab) {
    container_ = box;
    // The page number is kept only for a tab strip container; -1 means the control shows on every
    // page.
    containerTab_ = box && box->kind() == Kind::TabStrip ? tab : -1;
    changed();
}

// Shown only if visible and every container up the chain is shown, and, inside a tab strip, only
// while its page is current. A button on page 1 of a strip showing page 0 is not shown, so the
// User* functions ignore it.
bool Control::shown() const {
    if (!Visible()) return false;
    if (!container_) return true;
    return container_->shown() && (containerTab_ < 0 || container_->Tab() == containerTab_);
}

// ---- Tab strips ------------------------------------------------------------

void Control::setTabs(int count) {
    // Tabs are numbered from 0 and there is always at least one. Shrinking pulls the current tab
    // into range, and growing adds empty captions and tips.
    if (count < 1) raise(380, "Invalid property value");
    tabCaptions_.resize(static_cast<std::size_t>(count));
    tabToolTips_.resize(static_cast<std::size_t>(count));
    tab_ = std::min(tab_, count - 1);
    changed();
}

const QString& Control::TabCaption(int tab) const {
    if (tab < 0 || tab >= Tabs()) raise(381, "Invalid property array index");
    return tabCaptions_[static_cast<std::size_t>(tab)];
}

void Control::setTabCaption(int tab, const QString& caption) {
    if (tab < 0 || tab >= Tabs()) raise(381, "Invalid property array index");
    tabCaptions_[static_cast<std::size_t>(tab)] = caption;
    changed();
}

const QString& Control::TabToolTip(int tab) const {
    if (tab < 0 || tab >= Tabs()) raise(381, "Invalid property array index");
    return tabToolTips_[static_cast<std::size_t>(tab)];
}

void Control::setTabToolTip(int tab, const QString& tip) {
    if (tab < 0 || tab >= Tabs()) raise(381, "Invalid property array index");
    tabToolTips_[static_cast<std::size_t>(tab)] = tip;
    changed();
}

void Control::setTab(int tab) {
    if (tab < 0 || tab >= Tabs()) raise(380, "Invalid property value");
    if (tab == tab_) return;
    tab_ = tab;
    changed();  // the window shows the controls of the page with it
}

void UserPicksTab(Control& c, int tab) {
    // Unlike setTab, an out-of-range tab is ignored silently here; Click comes only when the page
    // really changes.
    if (!c.shown() || !c.Enabled() || tab < 0 || tab >= c.Tabs()) return;
    const bool fresh = tab != c.Tab();
    c.setTab(tab);
    if (fresh && c.form()) c.form()->Click(c);
}

// ---- Grids -----------------------------------------------------------------

std::size_t Control::cellAt(int row, int col) const {
    // Row-major index: with 3 columns, row 2, column 1 is 2 * 3 + 1 = 7. A bad row or column
    // raises before any vector is indexed.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_) raise(381, "Subscript out of range");
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
}

// Builds new cell and colour arrays and copies the overlapping top-left block into them; new cells
// are empty with colour -1, new columns get width -1 and alignment 0. It calls no changed(), so
// callers do.
void Control::resizeGrid(int rows, int cols) {
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    std::vector<QString> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    std::vector<int32_t> colours(cells.size(), -1);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c) {
            const std::size_t to = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                                   static_cast<std::size_t>(c);
            cells[to] = cells_[cellAt(r, c)];
            colours[to] = cellColours_[cellAt(r, c)];
        }
    cells_ = std::move(cells);
    cellColours_ = std::move(colours);
    rows_ = rows;
    cols_ = cols;
    colWidths_.resize(static_cast<std::size_t>(cols), -1);
    colAlignments_.resize(static_cast<std::size_t>(cols), 0);
    // Row, RowSel and Col are clamped into the new size; with no rows or columns they become 0.
    row_ = std::clamp(row_, 0, std::max(0, rows - 1));
    rowSel_ = std::clamp(rowSel_, 0, std::max(0, rows - 1));
    col_ = std::clamp(col_, 0, std::max(0, cols - 1));
}

void Control::setRows(int rows) {
    if (rows < 0) raise(380, "Invalid property value");
    resizeGrid(rows, cols_);
    changed();
}

void Control::setCols(int cols) {
    if (cols < 0) raise(380, "Invalid property value");
    resizeGrid(rows_, cols);
    changed();
}

const QString& Control::TextMatrix(int row, int col) const { return cells_[cellAt(row, col)]; }

void Control::setTextMatrix(int row, int col, const QString& text) {
    QString& cell = cells_[cellAt(row, col)];
    if (cell == text) return;
    cell = text;
    changed();
}

int32_t Control::CellBackColor(int row, int col) const { return cellColours_[cellAt(row, col)]; }

void Control::setCellBackColor(int row, int col, int32_t colour) {
    int32_t& cell = cellColours_[cellAt(row, col)];
    if (cell == colour) return;
    cell = colour;
    changed();
}

std::size_t Control::colAt(int col) const {
    if (col < 0 || col >= cols_) raise(381, "Subscript out of range");
    return static_cast<std::size_t>(col);
}

// Widths are kept in twips as given, with no scale-mode conversion; -1 for columns nobody has set.
double Control::ColWidth(int col) const { return colWidths_[colAt(col)]; }

void Control::setColWidth(int col, double widthTw) {
    colWidths_[colAt(col)] = widthTw;
    changed();
}

int Control::ColAlignment(int col) const { return colAlignments_[colAt(col)]; }

void Control::setColAlignment(int col, int alignment) {
    colAlignments_[colAt(col)] = alignment;
    changed();
}

void Control::setRow(int row) {
    // Setting Row also moves RowSel to it; setRowSel moves only RowSel.
    if (row < 0 || row >= rows_) raise(381, "Subscript out of range");
    row_ = row;
    rowSel_ = row;
    changed();
}

void Control::setRowSel(int row) {
    if (row < 0 || row >= rows_) raise(381, "Subscript out of range");
    rowSel_ = row;
    changed();
}

void Control::setCol(int col) {
    col_ = static_cast<int>(colAt(col));
    changed();
}

void Control::setFormatString(const QString& format) {
    // Columns are split on '|'. A leading '^' gives alignment 2 and '>' gives 1; '<' or no mark
    // gives 0. The mark is removed and the rest is trimmed into row 0. For example,
    // "<Name|^Qty|>Price" gives alignments 0, 2, 1 and headings Name, Qty, Price. There is at
    // least one row, and existing rows stay.
    const QStringList columns = format.split('|');
    resizeGrid(std::max(rows_, 1), static_cast<int>(columns.size()));
    for (int col = 0; col < cols_; ++col) {
        QString heading = columns[col];
        int alignment = 0;
        if (heading.startsWith('^'))
            alignment = 2;
        else if (heading.startsWith('>'))
            alignment = 1;
        if (heading.startsWith('<') || alignment != 0) heading.remove(0, 1);
        colAlignments_[static_cast<std::size_t>(col)] = alignment;
        cells_[cellAt(0, col)] = heading.trimmed();
    }
    changed();
}

void UserClicksCell(Control& c, int row, int col) {
    // Out-of-range cells are ignored; setRow also resets RowSel, and Click comes even for the
    // current cell.
    if (!c.shown() || !c.Enabled() || row < 0 || row >= c.Rows() || col < 0 || col >= c.Cols()) return;
    c.setRow(row);
    c.setCol(col);
    if (c.form()) c.form()->Click(c);
}

void Control::changed() {
    // Every control setter ends here; a control with no form, such as a design copy, tells nobody.
    if (form_) form_->controlChanged(*this);
}

// ----------------------------------------------------------- ControlArray

ControlArray::ControlArray(Form* form, Kind kind, QString name)
    : form_(form), kind_(kind), name_(std::move(name)) {}

Control& ControlArray::operator()(int index) {
    // Elements are keyed by index and may have gaps; a missing index raises
    // ErrControlArrayElement.
    auto it = items_.find(index);
    if (it == items_.end())
        raise(ErrControlArrayElement,
              "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *it->second;
}

const Control& ControlArray::operator()(int index) const {
    // Reuses the non-const lookup so both overloads raise the same error.
    return const_cast<ControlArray*>(this)->operator()(index);
}

bool ControlArray::exists(int index) const { return items_.count(index) != 0; }

Control& ControlArray::Load(int index) {
    // Loading an index that exists raises. A later element copies the element with the lowest
    // index and starts hidden, while the first keeps the constructor's defaults. Registering puts
    // it at the end of the form's order.
    if (exists(index)) raise(360, "Object already loaded");
    auto c = std::make_unique<Control>(form_, kind_, name_, index);
    if (!items_.empty()) {
        c->copyPropertiesFrom(*items_.begin()->second);
        c->setVisible(false);
    }
    Control* raw = c.get();
    items_.emplace(index, std::move(c));
    form_->registerControl(raw);
    return *raw;
}

// Returns the element, loading it first if it is missing.
Control& ControlArray::ensure(int index) { return exists(index) ? (*this)(index) : Load(index); }

void ControlArray::Unload(int index) {
    auto it = items_.find(index);
    if (it == items_.end())
        raise(ErrControlArrayElement,
              "Control array element '" + std::to_string(index) + "' doesn't exist");
    // The form forgets the control before it is destroyed, so the active control, containers and
    // window drop their pointers first.
    form_->forgetControl(it->second.get());
    items_.erase(it);
}

std::map<int, std::unique_ptr<Control>> ControlArray::copyElements() const {
    std::map<int, std::unique_ptr<Control>> out;
    for (const auto& [i, c] : items_) {
        // Copies have no form, so their changed() calls go nowhere.
        auto copy = std::make_unique<Control>(nullptr, kind_, name_, i);
        copy->copyDesignFrom(*c);
        out.emplace(i, std::move(copy));
    }
    return out;
}

void ControlArray::restoreElements(const std::map<int, std::unique_ptr<Control>>& design) {
    // Elements loaded after the design was taken are unloaded; missing ones are loaded again, and
    // every one then takes its design state, Visible included.
    for (int i : indexes())
        if (!design.count(i)) Unload(i);
    for (const auto& [i, c] : design) ensure(i).copyDesignFrom(*c);
}

// An empty array gives LBound 0 and UBound -1.
int ControlArray::LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
int ControlArray::UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

std::vector<int> ControlArray::indexes() const {
    std::vector<int> out;
    for (const auto& [i, c] : items_) out.push_back(i);
    return out;
}

// ------------------------------------------------------------------- Form

struct Form::Design {
    QString caption;
    double leftTw = 0, topTw = 0, widthTw = 0, heightTw = 0;
    ScaleMode scaleMode = ScaleMode::Twips;
    int32_t backColor = 0;
    QImage picture;
    PictureLayout pictureLayout = PictureLayout::AsIs;
    QSize pictureArea;
    bool stayOnTop = false;
    bool borderless = false;
    bool popup = false;
    bool keyPreview = false;
    std::vector<std::pair<Control*, std::unique_ptr<Control>>> singles;
    std::vector<std::pair<ControlArray*, std::map<int, std::unique_ptr<Control>>>> arrays;
};

// The caption starts as the form's name.
Form::Form(QString name) : name_(std::move(name)), caption_(name_) {}

Form::~Form() {
    // Leaves the loaded list without raising any events.
    auto& list = loadedForms();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (window_) {
        FormWindow* w = window_;
        window_ = nullptr;
        // The window may be running a handler; it goes once that returns. At
        // the very end of the program there is no event loop left to ask.
        if (QCoreApplication::instance())
            w->detach();
    }
}

// The form's geometry is in twips, not converted by its scale mode as a control's is.
double Form::Left() const { return leftTw_; }
double Form::Top() const { return topTw_; }
double Form::Width() const { return widthTw_; }
double Form::Height() const { return heightTw_; }
void Form::setLeft(double v) { Move(v, topTw_, widthTw_, heightTw_); }
void Form::setTop(double v) { Move(leftTw_, v, widthTw_, heightTw_); }
void Form::setWidth(double v) { Move(leftTw_, topTw_, v, heightTw_); }
void Form::setHeight(double v) { Move(leftTw_, topTw_, widthTw_, v); }

void Form::Move(double left, double top, double width, double height) {
    // Sizes are checked before the window state, so a negative size raises ErrInvalidCall first.
    if (width < 0 || height < 0) raise(ErrInvalidCall);
    // A minimized or maximized window cannot be moved or sized.
    if (windowState_ != 0) raise(384, "A form can't be moved or sized while minimized or maximized");
    // A pure move raises nothing; a change of size realigns the bottom-aligned controls and raises
    // Form_Resize only while the form is loaded.
    const bool resized = width != widthTw_ || height != heightTw_;
    leftTw_ = left;
    topTw_ = top;
    widthTw_ = width;
    heightTw_ = height;
    if (window_) window_->applyGeometry();
    if (resized) AlignControls();
    if (resized && loaded_) Form_Resize();
}

// Each control whose Align is 2 spans the inner width along the bottom and keeps its height: with
// an inner height of 3000 twips, a 400-twip control gets top 2600.
void Form::AlignControls() {
    for (Control* c : collection_) {
        if (c->Align() != 2) continue;
        const double innerWidth = std::max(0.0, widthTw_ - frameWidthTw());
        const double innerHeight = std::max(0.0, heightTw_ - frameHeightTw());
        c->setGeometryTw(0, std::max(0.0, innerHeight - c->heightTw()), innerWidth, c->heightTw());
    }
}

// The inner size in the form's scale mode; a borderless or popup form has no frame, so its inner
// size is its whole size.
double Form::ScaleWidth() const {
    return std::max(0.0, widthTw_ - frameWidthTw()) / unitTw(scaleMode_);
}
double Form::ScaleHeight() const {
    return std::max(0.0, heightTw_ - frameHeightTw()) / unitTw(scaleMode_);
}

// Unlike Move, this does not realign controls; Resize is raised only while loaded.
void Form::setWindowState(int s) {
    if (s == windowState_) return;
    windowState_ = s;
    if (window_) window_->applyGeometry();
    if (loaded_) Form_Resize();
}

void Form::setStayOnTop(bool on) {
    stayOnTop_ = on;
    if (window_) window_->applyGeometry();
}

void Form::setBorderless(bool on) {
    borderless_ = on;
    if (window_) window_->applyGeometry();
}

void Form::setPopup(bool on) {
    popup_ = on;
    if (window_) window_->applyGeometry();
}

double Form::frameWidthTw() const { return borderless_ || popup_ ? 0.0 : FrameWidthTw(); }
double Form::frameHeightTw() const { return borderless_ || popup_ ? 0.0 : FrameHeightTw(); }

void Form::DragByBody() {
    if (window_) window_->startBodyDrag();
}

void Form::setCaption(const QString& c) {
    caption_ = c;
    changed();
}
void Form::setBackColor(int32_t c) {
    backColor_ = c;
    changed();
}
// The area is used only by the Stretched and Tiled layouts.
void Form::setPicture(const QImage& p, PictureLayout layout, QSize area) {
    picture_ = p;
    pictureLayout_ = layout;
    pictureArea_ = area;
    changed();
}

// AsIs draws at the origin and Stretched fills pictureArea. Tiled uses pictureArea, or up to
// within's bottom-right when it is empty, clips to that area and within, and draws only the tiles
// that meet within; save and restore keep the clip from leaking to later painting.
void Form::paintPicture(QPainter& p, const QRect& within) const {
    if (picture_.isNull()) return;
    switch (pictureLayout_) {
    case PictureLayout::AsIs:
        p.drawImage(QPointF(0, 0), picture_);
        break;
    case PictureLayout::Stretched:
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(pictureArea_)), picture_);
        break;
    case PictureLayout::Tiled: {
        const QRect area = pictureArea_.isEmpty() ? QRect(QPoint(0, 0), within.bottomRight() + QPoint(1, 1))
                                                  : QRect(QPoint(0, 0), pictureArea_);
        p.save();
        p.setClipRect(area & within, Qt::IntersectClip);
        for (const QPoint& at : TilePositions(area.size(), picture_.size()))
            if (QRect(at, picture_.size()).intersects(within)) p.drawImage(at, picture_);
        p.restore();
        break;
    }
    }
}

// The form owns single controls through unique_ptr, so the returned reference stays valid as more
// are added.
Control& Form::addControl(Kind kind, const QString& name) {
    singles_.push_back(std::make_unique<Control>(this, kind, name));
    registerControl(singles_.back().get());
    return *singles_.back();
}

ControlArray& Form::addArray(Kind kind, const QString& name, int firstIndex) {
    arrays_.push_back(std::make_unique<ControlArray>(this, kind, name));
    // The first element is loaded at once, so a new array is never empty.
    arrays_.back()->Load(firstIndex);
    return *arrays_.back();
}

ControlArray* Form::findArray(const QString& name) const {
    for (const auto& a : arrays_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

// order_ is the paint order that ZOrder changes; collection_ keeps creation order for alignment
// and the default and cancel buttons.
void Form::registerControl(Control* c) {
    order_.push_back(c);
    collection_.push_back(c);
    changed();
}

void Form::forgetControl(Control* c) {
    if (activeControl_ == c) activeControl_ = nullptr;
    order_.erase(std::remove(order_.begin(), order_.end(), c), order_.end());
    collection_.erase(std::remove(collection_.begin(), collection_.end(), c), collection_.end());
    // Controls that were inside the removed one move to the form itself, so nothing is left
    // pointing at it.
    for (Control* other : order_)
        if (other->Container() == c) other->setContainer(nullptr);
    if (window_) window_->controlGone(c);
    changed();
}

// Windowless controls come before windowed ones, and within each group those not kept in front
// come before those that are; each top-level control is followed, recursively, by the controls it
// contains, in order_.
std::vector<Control*> Form::paintOrder() const {
    std::vector<Control*> out;
    // A contained control comes right after its container.
    // (a frame on a tab page, and the buttons in the frame, after the strip).
    const std::function<void(Control*)> add = [&](Control* c) {
        out.push_back(c);
        for (Control* inner : order_)
            if (inner->Container() == c) add(inner);
    };
    for (const bool windowless : {true, false})
        for (const bool kept : {false, true})
            for (Control* c : order_)
                if (c->windowless() == windowless && c->KeptInFront() == kept && !c->Container()) add(c);
    return out;
}

void Form::bringToFront(Control* c) {
    order_.erase(std::remove(order_.begin(), order_.end(), c), order_.end());
    order_.push_back(c);
    changed();
}

void Form::sendToBack(Control* c) {
    order_.erase(std::remove(order_.begin(), order_.end(), c), order_.end());
    order_.insert(order_.begin(), c);
    changed();
}

// Taken at the first LoadAsDesigned, so the design is whatever the form held before its first
// load.
void Form::takeDesign() {
    design_ = std::make_unique<Design>();
    Design& d = *design_;
    d.caption = caption_;
    d.leftTw = leftTw_;
    d.topTw = topTw_;
    d.widthTw = widthTw_;
    d.heightTw = heightTw_;
    d.scaleMode = scaleMode_;
    d.backColor = backColor_;
    d.picture = picture_;
    d.pictureLayout = pictureLayout_;
    d.pictureArea = pictureArea_;
    d.stayOnTop = stayOnTop_;
    d.borderless = borderless_;
    d.popup = popup_;
    d.keyPreview = KeyPreview;
    for (const auto& c : singles_) {
        auto copy = std::make_unique<Control>(nullptr, c->kind(), c->Name());
        copy->copyDesignFrom(*c);
        d.singles.emplace_back(c.get(), std::move(copy));
    }
    for (const auto& a : arrays_) d.arrays.emplace_back(a.get(), a->copyElements());
}

void Form::restoreDesign() {
    const Design& d = *design_;
    caption_ = d.caption;
    leftTw_ = d.leftTw;
    topTw_ = d.topTw;
    widthTw_ = d.widthTw;
    heightTw_ = d.heightTw;
    scaleMode_ = d.scaleMode;
    // The window state always goes back to 0. No Form_Resize is raised; each control's
    // copyDesignFrom calls its own changed().
    windowState_ = 0;
    backColor_ = d.backColor;
    picture_ = d.picture;
    pictureLayout_ = d.pictureLayout;
    pictureArea_ = d.pictureArea;
    stayOnTop_ = d.stayOnTop;
    borderless_ = d.borderless;
    popup_ = d.popup;
    KeyPreview = d.keyPreview;
    for (const auto& [control, copy] : d.singles) control->copyDesignFrom(*copy);
    for (const auto& [array, elements] : d.arrays) array->restoreElements(elements);
}

void Form::LoadAsDesigned() {
    // Later loads reset to the design, so changes made while the form was loaded are lost across
    // an unload and reload.
    if (loaded_) return;
    if (design_)
        restoreDesign();
    else
        takeDesign();
    Load();
}

void Form::Load() {
    if (loaded_) return;
    // Marked loaded and listed before Form_Load, so a Load from inside Form_Load returns at once
    // and Form_Load may unload the form.
    loaded_ = true;
    loadedForms().push_back(this);
    Form_Load();
}

// The window is made on the first Show and kept until Unload. With modal scripting on, a modal
// Show does not wait in the window; it runs this form's queued actions in order while the form
// stays loaded and visible.
void Form::Show(bool modal) {
    Load();
    if (!loaded_) return;  // the load event unloaded the window again
    visible_ = true;
    const bool scripted = modal && forms::modalScripting();
    if (forms::screenWindows()) {
        if (!window_) window_ = new FormWindow(this);
        window_->applyGeometry();
        window_->showAsForm(modal && !scripted);
    }
    if (!scripted) return;
    // The test's player acts on the window while it waits for them.
    std::deque<ModalAction>& queue = modalActions();
    while (loaded_ && visible_ && !queue.empty() && queue.front().formName == name_) {
        const std::function<void(Form&)> action = std::move(queue.front().action);
        queue.pop_front();
        action(*this);
    }
}

// The form stays loaded and keeps its window.
void Form::Hide() {
    visible_ = false;
    if (window_) window_->hide();
}

// Returns true for a form that is not loaded. Form_Unload is raised only if Form_QueryUnload left
// cancel at 0; a non-zero cancel from either keeps the form loaded and returns false. The unload
// hook runs last.
bool Form::Unload(int unloadMode) {
    if (!loaded_) return true;
    // A second request while the first is still asking the form waits for it.
    if (unloading_) return false;
    unloading_ = true;
    int cancel = 0;
    Form_QueryUnload(cancel, unloadMode);
    if (!cancel) Form_Unload(cancel);
    unloading_ = false;
    if (cancel) return false;
    loaded_ = false;
    visible_ = false;
    activeControl_ = nullptr;
    auto& list = loadedForms();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (window_) {
        FormWindow* w = window_;
        window_ = nullptr;
        w->detach();
    }
    if (unloadHook()) unloadHook()(this);
    return true;
}

void Form::changed() {
    // Form-level changes only repaint; control changes go to the window through controlChanged.
    if (window_) window_->scheduleRepaint();
}

void Form::controlChanged(Control& c) {
    if (window_) window_->controlChanged(&c);
}

void Form::focusControl(Control& c) {
    activeControl_ = &c;
    if (window_) window_->focusControl(&c);
}

// The first Default command button in creation order that is shown and enabled, or null.
Control* Form::defaultButton() const {
    for (Control* c : collection_)
        if (c->kind() == Kind::CommandButton && c->Default() && c->shown() && c->Enabled()) return c;
    return nullptr;
}

Control* Form::cancelButton() const {
    for (Control* c : collection_)
        if (c->kind() == Kind::CommandButton && c->Cancel() && c->shown() && c->Enabled()) return c;
    return nullptr;
}

void Form::ShowHelp() const {
    if (!help_) return;
    const help::AskedFrom asking(window_ && window_->isVisible() ? window_->windowHandle() : nullptr);
    help_();
}

// Unlike cancelButton, this counts Cancel buttons even when hidden or disabled.
bool Form::hasCancelButton() const {
    return std::any_of(collection_.begin(), collection_.end(),
                       [](const Control* c) { return c->kind() == Kind::CommandButton && c->Cancel(); });
}

// Mouse events do nothing unless a form overrides them.
void Form::MouseDown(Control&, int, int, double, double) {}
void Form::MouseMove(Control&, int, int, double, double) {}
void Form::MouseUp(Control&, int, int, double, double) {}
void Form::FormMouseDown(int, int, double, double) {}
void Form::FormMouseMove(int, int, double, double) {}

// Closing the window goes through Unload, so QueryUnload can still cancel it.
void Form::windowClosed(int unloadMode) { Unload(unloadMode); }

void Form::Press(Control& c) {
    // Any Value other than 1, including 2, becomes 1; a Value of 1 becomes 0.
    if (c.kind() == Kind::CheckBox) c.setValue(c.Value() == 1 ? 0 : 1);
    Click(c);
}

void Form::windowResized(double widthTw, double heightTw, int state) {
    // A change of window state alone also counts as a change. In state 1 the stored size is kept
    // and controls are not realigned, but Resize is still raised while the form is loaded.
    const bool changedSize = widthTw != widthTw_ || heightTw != heightTw_ || state != windowState_;
    if (state != 1) {
        widthTw_ = widthTw;
        heightTw_ = heightTw;
    }
    windowState_ = state;
    if (changedSize && state != 1) AlignControls();
    if (changedSize && loaded_) Form_Resize();
}

}  // namespace vb
