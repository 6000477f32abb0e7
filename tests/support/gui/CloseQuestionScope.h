#pragma once
#include <wx/string.h>

#include "corekit/ui/SView.h"

namespace testsupport {
// The editors' close question as one test wants it, whatever the shipped option says; the one
// before comes back when the scope ends.
class CloseQuestionScope {
public:
    explicit CloseQuestionScope(bool asked, const wxString& text = SView::GetCloseQuestion())
        : m_text(SView::GetCloseQuestion()), m_asked(SView::GetCloseQuestionAsked()) {
        SView::SetCloseQuestion(text, asked);
    }
    ~CloseQuestionScope() { SView::SetCloseQuestion(m_text, m_asked); }
    CloseQuestionScope(const CloseQuestionScope&) = delete;
    CloseQuestionScope& operator=(const CloseQuestionScope&) = delete;

private:
    wxString m_text;
    bool m_asked;
};
}  // namespace testsupport
