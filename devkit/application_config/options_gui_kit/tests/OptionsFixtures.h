#pragma once

#include "options_gui_kit/OptionsPage.h"
#include "options_gui_kit/OptionsWidget.h"

#include "TemporarySettingsStore.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/ConfigSectionBase.h"
#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPointingDevice>
#include <QSpinBox>
#include <QStringList>

#include <memory>

// A section with one number: shared by all profiles (kind 0), so that a test
// can announce configUpdated, or per profile (kind 1), so that the store
// has profiles.
template <int Kind>
class FixtureSection : public ConfigSectionBase<FixtureSection<Kind>>
{
public:
    FixtureSection()
        : ConfigSectionBase<FixtureSection<Kind>>(Kind == 0 ? QStringLiteral("fixture_common")
                                                            : QStringLiteral("fixture_profile"))
    {
        fromOpts(Opts());
    }

    static const QString& staticClassName()
    {
        static const QString name =
            Kind == 0 ? QStringLiteral("FixtureCommonSection") : QStringLiteral("FixtureProfileSection");
        return name;
    }

    Opts toOpts() const override
    {
        Opts opts;
        opts.setInt32(QStringLiteral("m_number"), m_number);
        return opts;
    }

    void fromOpts(const Opts& opts) override { m_number = opts.getInt32(QStringLiteral("m_number"), 0); }

    bool operator==(const FixtureSection& other) const = default;

    int m_number = 0;
};

using FixtureCommonSection = FixtureSection<0>;
using FixtureProfileSection = FixtureSection<1>;

// A settings root of the test's own, in a temporary store, with one profile.
class OptionsTestConfig
{
public:
    OptionsTestConfig()
        : m_config(std::make_unique<ApplicationConfig>(nullptr))
    {
        m_config->registerCommonConfigSections(ConfigSections({new FixtureCommonSection}));
        m_config->registerProfileConfigSections(ConfigSections({new FixtureProfileSection}));
    }

    ApplicationConfig* config() const { return m_config.get(); }
    Profile* profile() const { return m_config->profiles().first(); }

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ApplicationConfig> m_config;
};

namespace options_fixture_impl {

// A left click as the widget set's mouse model sees one: the pointer enters,
// presses and releases, each sent through the application so that event
// filters see it.
inline void clickWidget(QWidget* widget)
{
    const QPointF position(2, 2);
    const QPointF global = widget->mapToGlobal(position);
    QHoverEvent enter(QEvent::HoverEnter, position, global, position);
    QApplication::sendEvent(widget, &enter);
    QMouseEvent press(QEvent::MouseButtonPress, position, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
                      QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, position, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier,
                        QPointingDevice::primaryPointingDevice());
    QApplication::sendEvent(widget, &release);
}

// What a fixture page stores: a switch and a number.
struct FixtureValues
{
    bool checked = false;
    int number = 5;
};

// A small page with a check box and a spin box. It "stores" into a value
// record of the test and writes every save into a shared log.
class FixturePage : public OptionsPage
{
    Q_OBJECT

public:
    FixturePage(OptionsWidget* optionsWidget, const QString& title, QStringList* saveLog = nullptr)
        : OptionsPage(optionsWidget)
        , m_saveLog(saveLog)
    {
        checkBox = new MCheckBox(QStringLiteral("Switch"), this);
        spinBox = new QSpinBox(this);
        spinBox->setRange(0, 100);
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(checkBox);
        layout->addWidget(spinBox);
        layout->addStretch();
        setTitle(title);
        watchControl({checkBox, spinBox});
    }

    void load(bool defaults) override
    {
        ++loadCount;
        const FixtureValues& values = defaults ? defaultValues : stored;
        checkBox->setChecked(values.checked);
        spinBox->setValue(values.number);
    }

    void save() override
    {
        ++saveCount;
        stored = {checkBox->isChecked(), spinBox->value()};
        if (m_saveLog != nullptr)
            m_saveLog->append(title());
        if (writesProfile) {
            FixtureProfileSection section;
            section.m_number = spinBox->value();
            section.saveTo(profile());
        }
    }

    void adjustControls() override { ++adjustCount; }

    MCheckBox* checkBox;
    QSpinBox* spinBox;
    FixtureValues stored;
    FixtureValues defaultValues{true, 10};
    int loadCount = 0;
    int saveCount = 0;
    int adjustCount = 0;
    // Whether a save also writes the number into the profile's section.
    bool writesProfile = false;

private:
    QStringList* m_saveLog;
};

// Pages are known by their class names, so every page of one widget needs a
// class of its own.
class SecondFixturePage : public FixturePage
{
    Q_OBJECT

public:
    using FixturePage::FixturePage;
};

class ThirdFixturePage : public FixturePage
{
    Q_OBJECT

public:
    using FixturePage::FixturePage;
};

} // namespace options_fixture_impl

// The settings root, and an options widget of three fixture pages made by
// makeWidget (first, second and third, in that order).
class ThreePageFixture
{
protected:
    void makeThreePages(QStringList* saveLog = nullptr)
    {
        m_widget = new OptionsWidget(m_config->profile(), nullptr);
        m_first = new options_fixture_impl::FixturePage(m_widget, QStringLiteral("First"), saveLog);
        m_second = new options_fixture_impl::SecondFixturePage(m_widget, QStringLiteral("Second"), saveLog);
        m_third = new options_fixture_impl::ThirdFixturePage(m_widget, QStringLiteral("Third"), saveLog);
        for (OptionsPage* page : {m_first, m_second, m_third})
            m_widget->addPage(page);
    }

    std::unique_ptr<OptionsTestConfig> m_config;
    QPointer<OptionsWidget> m_widget;
    options_fixture_impl::FixturePage* m_first = nullptr;
    options_fixture_impl::FixturePage* m_second = nullptr;
    options_fixture_impl::FixturePage* m_third = nullptr;
};

// A page class that forgot Q_OBJECT: it still reports "OptionsPage".
class PageWithoutMetaObject : public OptionsPage
{
public:
    using OptionsPage::OptionsPage;
    void load(bool) override { }
    void save() override { }
};
