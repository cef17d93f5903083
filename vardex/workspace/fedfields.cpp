/*
 * Hands results from one window to fields of other windows. Each publication gets a serial from
 * one counter shared by all of them. A FedFields helper binds fields to publications and fills a
 * field only when the newest serial among its sources differs from the one it last saw. It fills
 * on the window's Show event, and at once on a change while the window is visible. Texts it sets
 * are told apart from other changes by filling_. A field changed any other way is marked typed and
 * skipped until clear().
 */
#include "fedfields.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace vardex {

namespace {
// One counter for every publication, so serials order runs of different sources.
std::uint64_t lastSerial = 0;
}  // namespace

// The serial is set before the signal, so handlers that call latest() already see the new one.
void Published::touch()
{
    serial_ = ++lastSerial;
    emit changed();
}

FedFields::FedFields(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

// The index captured below is the binding's place in bindings_, which only grows, so it keeps
// pointing at this binding.
void FedFields::bind(QLineEdit* field, std::initializer_list<const Published*> sources, Value value)
{
    Binding b;
    b.field = field;
    for (const Published* s : sources) {
        b.sources.emplace_back(s);
        // A run while the window is on screen shows at once; a hidden window
        // takes it when it is shown.
        connect(s, &Published::changed, this, [this] {
            // A hidden window is not filled here; its Show event calls feed() later.
            if (window_->isVisible())
                feed();
        });
    }
    b.value = std::move(value);
    b.tooltip = field->toolTip();
    const std::size_t index = bindings_.size();
    connect(field, &QLineEdit::textChanged, this, [this, index] {
        // setText raises filling_ around its own change, so only outside changes mark the field
        // typed.
        if (!filling_)
            bindings_[index].typed = true;
    });
    bindings_.push_back(std::move(b));
}

// The largest serial among the live sources; it is 0 when none has published or all are destroyed.
std::uint64_t FedFields::latest(const Binding& b) const
{
    std::uint64_t serial = 0;
    for (const auto& s : b.sources)
        if (s)
            serial = std::max(serial, s->serial());
    return serial;
}

void FedFields::setText(Binding& b, const QString& text, const QString& origin)
{
    filling_ = true;
    b.field->setText(text);
    filling_ = false;
    QString tip = b.tooltip;
    if (!origin.isEmpty())
        tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + origin;
    b.field->setToolTip(tip);
}

// Example: seen 5 and source serials 5 and 7 give latest 7, so the field is filled; with both at 5
// it is skipped unless always is set.
void FedFields::fill(Binding& b, bool always)
{
    if (!b.field || b.typed)
        return;
    const std::uint64_t serial = latest(b);
    if (serial == b.seen && !always)
        return;
    // seen moves on even when value() gives nothing, so a missing value is not asked for again
    // until a newer publish or a refeed.
    b.seen = serial;
    if (const std::optional<FedText> v = b.value())
        setText(b, v->text, v->origin);
}

void FedFields::feed()
{
    for (Binding& b : bindings_)
        fill(b, false);
}

void FedFields::refeed()
{
    for (Binding& b : bindings_)
        fill(b, true);
}

void FedFields::clear()
{
    for (Binding& b : bindings_) {
        if (!b.field)
            continue;
        // The emptying goes through setText, so it does not mark the field typed; the flag is then
        // cleared before the refill.
        setText(b, QString(), QString());
        b.typed = false;
        fill(b, true);
    }
}

// A field that was never bound counts as not typed.
bool FedFields::typed(const QLineEdit* field) const
{
    const auto it = std::find_if(bindings_.begin(), bindings_.end(),
                                 [field](const Binding& b) { return b.field == field; });
    return it != bindings_.end() && it->typed;
}

bool FedFields::eventFilter(QObject* watched, QEvent* event)
{
    // Only Show feeds; activating an already shown window does not.
    if (watched == window_ && event->type() == QEvent::Show)
        feed();
    return QObject::eventFilter(watched, event);
}

}  // namespace vardex
