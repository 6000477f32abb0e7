/*
 * Answers are taken from the front of a queue that a test fills beforehand, and the questions are
 * logged as they arrive. A missing or mismatched answer is recorded as a test failure, not thrown,
 * and the asking code goes on with a default reply. Queue and log sit in one object shared by the
 * whole program, so Reset has to run between tests.
 */
#include "support/gui/ScriptedAnswers.h"

#include <gtest/gtest.h>

namespace testsupport {

// Built on the first call, so code that runs during static initialization can use it too.
ScriptedAnswers& Answers() {
    static ScriptedAnswers answers;
    return answers;
}

const char* KindName(QuestionKind kind) {
    switch (kind) {
        case QuestionKind::Message: return "message box";
        case QuestionKind::Html: return "HTML box";
        case QuestionKind::Text: return "text prompt";
        case QuestionKind::OpenFile: return "open-file dialog";
        case QuestionKind::SaveFile: return "save-file dialog";
        case QuestionKind::Folder: return "folder dialog";
        case QuestionKind::Print: return "print dialog";
        case QuestionKind::PageSetup: return "page-setup dialog";
    }
    return "question";
}

void ScriptedAnswers::Queue(QuestionKind kind, int answer, const wxString& value) {
    m_queue.push_back({kind, {answer, value}});
}

void ScriptedAnswers::ChooseFiltered(QuestionKind kind, const wxString& path, int filterIndex) {
    m_queue.push_back({kind, {4, path, filterIndex}});
}

Reply ScriptedAnswers::Answer(const Question& question) {
    // Logged before the checks, so Asked also holds the questions that fail.
    m_asked.push_back(question);
    const wxString shown = question.caption.empty() ? question.message : question.caption + ": " + question.message;
    if (m_queue.empty()) {
        ADD_FAILURE() << "unscripted " << KindName(question.kind) << ": " << shown.utf8_string();
        return {};
    }
    // Copied because pop_front destroys the entry. A mismatched answer is used up too.
    const Scripted next = m_queue.front();
    m_queue.pop_front();
    if (next.kind != question.kind) {
        ADD_FAILURE() << "a " << KindName(next.kind) << " was scripted, but a " << KindName(question.kind)
                      << " asked: " << shown.utf8_string();
        return {};
    }
    return next.reply;
}

void ScriptedAnswers::Reset() {
    m_queue.clear();
    m_asked.clear();
}

}  // namespace testsupport
