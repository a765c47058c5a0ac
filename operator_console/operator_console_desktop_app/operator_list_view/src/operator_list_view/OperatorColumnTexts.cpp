/*
 * Maps column numbers to translated titles and turns an operator's status and departments into
 * cell text, without keeping any state.
 */
#include "operator_list_view/OperatorColumnTexts.h"

#include "operator_list_view/impl/OperatorListViewPhrases.h"

#include "model_core/model_entities/Operator.h"

QString OperatorColumnTexts::columnTitle(int column)
{
    using P = operator_list_view_impl::OperatorListViewPhrases;
    switch (column) {
    case StatusColumn: return P::status();
    case NickNameColumn: return P::nickName();
    case FullNameColumn: return P::fullName();
    case DepartmentsColumn: return P::departments();
    case EmailAddressColumn: return P::emailAddress();
    case RoomsColumn: return P::rooms();
    // Numbers outside the columns, ColumnCount included, give a null string and no error.
    default: return QString();
    }
}

QString OperatorColumnTexts::statusText(const Operator& op)
{
    return op.presenceStatus().displayName();
}

QString OperatorColumnTexts::departmentsText(const Operator& op)
{
    // Works on a copy, so the operator keeps its markup. "Sales<br>Marketing" becomes "Sales,
    // Marketing"; an upper-case "<BR>" would stay, as the match is case-sensitive.
    QString text = op.departments();
    return text.replace(QStringLiteral("<br>"), QStringLiteral(", "), Qt::CaseSensitive);
}
