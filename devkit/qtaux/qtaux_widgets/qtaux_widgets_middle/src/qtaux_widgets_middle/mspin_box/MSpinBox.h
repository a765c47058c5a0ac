#pragma once

#include <QWidget>

#include <memory>
#include <utility>

class MSpinBoxPrivate;

// The kit's integer spin box: a value within a range shown as centred text
// between two step buttons. The value changes by the buttons and by the Up
// and Down keys (both with auto-repeat while held), by the mouse wheel and,
// when the box is editable, by typing digits. Subclasses may replace the
// text shown for a value.
class MSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit MSpinBox(QWidget* parent = nullptr);
    ~MSpinBox() override;

    int value() const;
    void setValue(int value);

    int minimum() const;
    int maximum() const;
    void setMinimum(int value);
    void setMaximum(int value);
    std::pair<int, int> range() const;
    void setRange(int minimum, int maximum);
    void setRange(const std::pair<int, int>& range);

    int singleStep() const;
    void setSingleStep(int step);

    Qt::Orientation orientation() const;
    void setOrientation(Qt::Orientation orientation);

    // A read-only box takes no keys in its text; buttons, Up/Down and the wheel still step.
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    // An editable box takes typed digits.
    bool isEditable() const;
    void setEditable(bool editable);
    bool wrapping() const;
    void setWrapping(bool wrapping);

    // The text shown for a value; here its decimal number.
    virtual QString textFromValue(int value) const;

public slots:
    void stepUp();
    void stepDown();

signals:
    void valueChanged(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class MSpinBoxPrivate;
    std::unique_ptr<MSpinBoxPrivate> d;
};
