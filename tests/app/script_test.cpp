/*
 * Feeds single lines of script text to parseScriptLine and checks the three results it can give: a
 * command with no error for a valid line, an error with no command for a bad one, and neither for
 * a line with nothing to run. The parser takes the line number from its caller, so each call
 * stands alone and the tests need no engine or script file.
 */
#include <gtest/gtest.h>

#include "app/script.h"

using app::parseScriptLine;
using Kind = app::ScriptCommand::Kind;

TEST(Script, BlankLinesAndCommentsAreNotCommands) {
  for (const char* text : {"", "   ", "# just a note", "  # indented note"}) {
    auto r = parseScriptLine(text, 1);
    // Both must be empty: a caller that took a missing command alone as failure would stop at a
    // blank line.
    EXPECT_FALSE(r.command) << text;
    EXPECT_TRUE(r.error.empty()) << text;
  }
}

TEST(Script, EveryCommandParses) {
  struct Case {
    const char* text;
    Kind kind;
  };
  // The list type is spelled out because a range-for cannot deduce one from nested braces. The
  // second "state" case also shows that a comment may follow a command on its line.
  for (const Case& c : std::initializer_list<Case>{{"wait 2.5", Kind::Wait},
                                                   {"frames 10", Kind::Frames},
                                                   {"tap NextCreamSelectionScene", Kind::Tap},
                                                   {"tap-world 16.07 -0.64", Kind::TapWorld},
                                                   {"tap-screen 600 400", Kind::TapScreen},
                                                   {"drag-world 0 0 5 0 30", Kind::DragWorld},
                                                   {"drag towel stain 20", Kind::Drag},
                                                   {"key back", Kind::Key},
                                                   {"shot /tmp/a.png", Kind::Shot},
                                                   {"state", Kind::State},
                                                   {"state objects  # with everything", Kind::State},
                                                   {"quit", Kind::Quit}}) {
    auto r = parseScriptLine(c.text, 3);
    // ASSERT, not EXPECT: the lines below dereference the command, which must not happen when it
    // is empty.
    ASSERT_TRUE(r.command) << c.text << ": " << r.error;
    EXPECT_EQ(r.command->kind, c.kind) << c.text;
    EXPECT_EQ(r.command->line, 3);
  }
  // Five different numbers, so a mixed-up order shows: the third word after the command is x2 and
  // the fifth is the frame count.
  auto drag = parseScriptLine("drag-world 1 2 3 4 5", 1).command;
  EXPECT_EQ(drag->x2, 3);
  EXPECT_EQ(drag->frames, 5);
  EXPECT_TRUE(parseScriptLine("state objects", 1).command->objects);
}

TEST(Script, BadLinesNameTheLineAndTheProblem) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Some cases are well-formed numbers outside the accepted range: "wait -1" gets the same message
  // as "wait soon", and a drag of 0 frames is refused although all five values are there.
  for (const Case& c : std::initializer_list<Case>{{"jump 3", "unknown command 'jump'"},
                                                   {"wait", "expects: wait SECONDS"},
                                                   {"wait soon", "not a number of seconds"},
                                                   {"wait -1", "not a number of seconds"},
                                                   {"frames 1e99", "not a frame count"},
                                                   {"tap", "expects: tap NAME"},
                                                   {"tap-world 1", "expects: tap-world X Y"},
                                                   {"tap-screen a b", "must be numbers"},
                                                   {"drag-world 0 0 1 1 0", "frame count of 1 or more"},
                                                   {"key home", "unknown key 'home'"},
                                                   {"state everything", "state [objects]"},
                                                   {"quit now", "expects: quit"}}) {
    auto r = parseScriptLine(c.text, 12);
    EXPECT_FALSE(r.command) << c.text;
    // The 12 passed in above must come back in the message; the text is matched in part, so
    // wording around it may change.
    EXPECT_NE(r.error.find("script line 12: "), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << c.text << " -> " << r.error;
  }
}
