#pragma once
// Values that one window's run hands on to other windows ("fed fields").
//
// A source window publishes what its last good run found into a
// Publication<T> held by the workspace (see workspace.h), never into another
// window, and it never creates the windows that take its values. A taking
// window binds each of its input fields to one or more publications with a
// FedFields helper; the helper fills the fields from wherever the values
// live now:
//   - when the window is shown, and at once while it is visible;
//   - a field is filled again only after a newer run of one of its sources
//     (every publish gets a new serial number, increasing over all sources,
//     so "the source that ran last" is the one with the larger serial);
//   - a field the user has typed into (any change of its text not made by
//     the helper: typing, the scenario runner's set, a project file's text)
//     keeps its text until clear() (the window's 清空), which empties the
//     bound fields and fills them again from the current publications.
// A bound value may be missing (std::nullopt): the field is then left as it
// is. Each fed field's tooltip says where its value came from.

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace vardex {

// What every publication shares: its serial number and the change signal.
class Published : public QObject {
    Q_OBJECT
public:
    // 0 until the first publish; afterwards larger than the serial of every
    // publish of any publication before it.
    std::uint64_t serial() const { return serial_; }

signals:
    void changed();

protected:
    // A new serial, then the signal.
    void touch();

private:
    std::uint64_t serial_ = 0;
};

// The last published value of one kind (a run's results), or none.
template <typename T>
class Publication : public Published {
public:
    void publish(T value)
    {
        value_ = std::move(value);
        touch();
    }
    // Nothing published any more (a project was opened); takers keep their texts.
    void forget()
    {
        value_.reset();
        touch();
    }
    const std::optional<T>& value() const { return value_; }

private:
    std::optional<T> value_;
};

// One value for a field: its text and where it came from ("取自偏心压力法 3号梁").
struct FedText {
    QString text;
    QString origin;
};

// The fed fields of one window.
class FedFields : public QObject {
public:
    using Value = std::function<std::optional<FedText>()>;

    // Fills the window's bound fields each time it is shown.
    explicit FedFields(QWidget* window);

    // field takes value() after every new publish of any of sources. Its
    // tooltip at this call is kept, with the origin on a line below it.
    void bind(QLineEdit* field, std::initializer_list<const Published*> sources, Value value);

    // Fills every field that is not typed into and whose sources published
    // since it was last filled.
    void feed();
    // The same, and also the fields whose sources did not publish again (the
    // window changed what it takes, e.g. another beam was chosen).
    void refeed();
    // 清空: every bound field empty and not typed into, then filled from the
    // current publications.
    void clear();

    // Whether the field's text was changed other than by feeding since the
    // last clear().
    bool typed(const QLineEdit* field) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QPointer<QLineEdit> field;
        std::vector<QPointer<const Published>> sources;
        Value value;
        QString tooltip;         // the field's own tooltip
        std::uint64_t seen = 0;  // the largest source serial when last filled
        bool typed = false;
    };
    std::uint64_t latest(const Binding& b) const;
    void fill(Binding& b, bool always);
    void setText(Binding& b, const QString& text, const QString& origin);

    QWidget* window_;
    std::vector<Binding> bindings_;
    bool filling_ = false;
};

}  // namespace vardex
