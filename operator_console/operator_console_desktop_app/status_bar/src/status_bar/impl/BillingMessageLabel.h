#pragma once

#include <QLabel>

class Model;

namespace status_bar_impl {

// The service's billing message (the custom one, else the default one) as
// rich text with links; hidden while there is none.
class BillingMessageLabel : public QLabel
{
public:
    BillingMessageLabel(Model* model, QWidget* parent);

private:
    void adjust();

    Model* m_model;
};

} // namespace status_bar_impl
