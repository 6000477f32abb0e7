#pragma once
#include <deque>
#include <vector>
#include <wx/string.h>

#include "corekit/ui/Questions.h"

namespace testsupport {

// The user's answers to the questions a window test expects, in the order they are asked:
// message boxes (a test's own SetMessageBoxHook still comes first), HTML boxes, text prompts,
// file, folder and print dialogs. Every GUI test program answers through this queue; a question
// with no answer queued, or of another kind than the next answer, fails the test at once with its
// text and is cancelled, and answers left unasked fail the test at its end. Reset for every test.
class ScriptedAnswers {
public:
    // The next question is of that kind and gets this answer (2 Yes, 4 OK, 8 No, 16 Cancel) and value.
    void Queue(QuestionKind kind, int answer, const wxString& value = {});
    // Shortcuts: a button of a message box; OK with a typed text, file or folder; Cancel.
    void Press(int answer) { Queue(QuestionKind::Message, answer); }
    void Type(const wxString& text) { Queue(QuestionKind::Text, 4, text); }
    void Choose(QuestionKind kind, const wxString& path) { Queue(kind, 4, path); }
    void Cancel(QuestionKind kind) { Queue(kind, 16); }
    // OK in a file dialog with the file and the filter chosen in its wildcard.
    void ChooseFiltered(QuestionKind kind, const wxString& path, int filterIndex);

    // Every question asked during the test, in order.
    const std::vector<Question>& Asked() const { return m_asked; }
    size_t Pending() const { return m_queue.size(); }

    Reply Answer(const Question& question);
    void Reset();

private:
    struct Scripted {
        QuestionKind kind;
        Reply reply;
    };
    std::deque<Scripted> m_queue;
    std::vector<Question> m_asked;
};

ScriptedAnswers& Answers();

// "message box", "text prompt", ...: for failure messages.
const char* KindName(QuestionKind kind);

}  // namespace testsupport
