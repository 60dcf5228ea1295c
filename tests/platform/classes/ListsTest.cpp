// TList and the string lists: order, bounds errors, sorting, duplicates, text forms, events.
#include "classes/List.h"
#include "classes/Strings.h"

#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(ListTest, OrderAndBounds) {
    TList L;
    int A = 1, B = 2, C = 3;
    L.Add(&A);
    L.Add(&B);
    L.Add(&A);
    // Inserting at 0 shifts the rest, so the list is now C, A, B, A, with A at indexes 1 and 3.
    L.Insert(0, &C);
    EXPECT_EQ(L.Count(), 4);
    EXPECT_EQ(L.IndexOf(&A), 1); // first occurrence
    // Remove drops only the first A and returns the index it had, which leaves C, B, A.
    EXPECT_EQ(L.Remove(&A), 1);
    EXPECT_EQ(L.Items(2), &A);
    // Moving index 0 to 2 gives B, A, C, so C is last.
    L.Move(0, 2);
    EXPECT_EQ(L.Last(), &C);
    // With three items, -1 and 3 are the nearest indexes past each end, and the message carries
    // the index that was asked for.
    for (int Bad : {-1, 3, 100}) {
        try {
            L.Items(Bad);
            ADD_FAILURE();
        } catch (const EListError& E) {
            EXPECT_EQ(E.Message(), "List index out of bounds (" + std::to_string(Bad) + ")");
        }
    }
    L.Add(nullptr);
    // Pack drops the nil entry added just before it, so the count goes from 4 back to 3.
    L.Pack();
    EXPECT_EQ(L.Count(), 3);
}

TEST(StringListTest, UnsortedListSearchesWithoutRegardToCase) {
    TStringList L;
    L.Add("Button1");
    L.Add("Label1");
    L.Add("button1");
    EXPECT_EQ(L.IndexOf("BUTTON1"), 0);
    L.SetCaseSensitive(true);
    EXPECT_EQ(L.IndexOf("button1"), 2);
    EXPECT_THROW(L.Get(3), EStringListError);
}

// While sorted with the default duplicate setting, "apple" is dropped as equal to "Apple" without
// regard to case, so three lines remain.
TEST(StringListTest, SortedListsHonourDuplicates) {
    TStringList L;
    L.SetSorted(true);
    for (const char* S : {"pear", "Apple", "plum", "apple"})
        L.Add(S);
    EXPECT_EQ(L.CommaText(), "Apple,pear,plum");
    L.SetDuplicates(dupAccept);
    L.Add("APPLE");
    EXPECT_EQ(L.Count(), 4);
    L.SetDuplicates(dupError);
    EXPECT_THROW(L.Add("Pear"), EStringListError);
    EXPECT_THROW(L.Insert(0, "x"), EStringListError);
    int Index = -1;
    EXPECT_TRUE(L.Find("PLUM", Index));
    // Once APPLE is accepted the order is Apple, APPLE, pear, plum, so the case-insensitive Find
    // lands on 3.
    EXPECT_EQ(Index, 3);
}

TEST(StringListTest, TextForms) {
    TStringList L;
    L.SetText("one\r\ntwo\nthree\rfour");
    EXPECT_EQ(L.Count(), 4);
    // CR LF, LF or CR each end a line, and Text writes every line back with CR LF, the last one
    // included.
    EXPECT_EQ(L.Text(), "one\r\ntwo\r\nthree\r\nfour\r\n");
    L.SetCommaText("a, \"b c\",\"d\"\"e\",,f");
    ASSERT_EQ(L.Count(), 5);
    EXPECT_EQ(L.Get(1), "b c");
    EXPECT_EQ(L.Get(2), "d\"e");
    EXPECT_EQ(L.Get(3), "");
    EXPECT_EQ(L.CommaText(), "a,\"b c\",\"d\"\"e\",,f");
    L.Clear();
    L.Add("Left=10");
    L.SetValues("Top", "20");
    EXPECT_EQ(L.Values("LEFT"), "10");
    EXPECT_EQ(L.Names(1), "Top");
    // An empty value removes the Left line instead of keeping "Left=", so one line is left.
    L.SetValues("Left", "");
    EXPECT_EQ(L.Count(), 1);
}

class TCounter : public TObject {
    RVX_CLASS(TCounter, TObject)
public:
    int Changes = 0;
    void Changed(TObject*) { ++Changes; }
};

TEST(StringListTest, UpdateBracketsSendOneChange) {
    TStringList L;
    TCounter Counter;
    L.OnChange = MakeEvent<&TCounter::Changed>(&Counter);
    L.Add("x");
    EXPECT_EQ(Counter.Changes, 1);
    L.BeginUpdate();
    L.BeginUpdate();
    for (int I = 0; I < 10; ++I)
        L.Add("y");
    // The inner EndUpdate closes only one of the two brackets, so the ten adds send nothing until
    // the outer one.
    L.EndUpdate();
    EXPECT_EQ(Counter.Changes, 1);
    L.EndUpdate();
    EXPECT_EQ(Counter.Changes, 2);
}

TEST(StringListTest, OwnedObjectsAreFreedWithTheirLines) {
    TStringList L(true);
    L.AddObject("a", new TCounter);
    L.AddObject("b", new TCounter);
    L.Delete(0);
    EXPECT_EQ(L.Count(), 1);
    // The remaining object is freed by the list's destructor (the sanitizer build checks).
}

} // namespace
