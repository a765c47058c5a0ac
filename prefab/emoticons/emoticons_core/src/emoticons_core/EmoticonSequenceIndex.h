#pragma once

#include <QStringView>

#include <memory>
#include <vector>

class Emoticon;

// The emoticon found at one place of a text: null and 0 when none begins there.
struct EmoticonMatch
{
    const Emoticon* emoticon = nullptr;
    // Number of UTF-16 code units matched.
    int length = 0;
};

// Answers which emoticon's character text begins at a given position of a
// text: a prefix tree over UTF-16 code units. Walking a text position by
// position with find() is one linear pass; a lookup allocates nothing.
// Built once per process from all emoticons and only read afterwards, so
// any thread may use the shared instance.
class EmoticonSequenceIndex
{
public:
    struct Node
    {
        char16_t key = 0;
        const Emoticon* emoticon = nullptr;
        // Sorted by ascending key, no two with the same key.
        std::vector<std::unique_ptr<Node>> children;

        // The child with the key, or null.
        const Node* child(char16_t key) const;
    };

    EmoticonSequenceIndex() = default;
    EmoticonSequenceIndex(const EmoticonSequenceIndex&) = delete;
    EmoticonSequenceIndex& operator=(const EmoticonSequenceIndex&) = delete;
    EmoticonSequenceIndex(EmoticonSequenceIndex&&) = default;
    EmoticonSequenceIndex& operator=(EmoticonSequenceIndex&&) = default;

    // Indexes all built-in emoticons in table order, at the first call.
    static const EmoticonSequenceIndex& instance();

    // Adds the sequence; a later emoticon with the same sequence replaces an
    // earlier one. A null emoticon is ignored.
    void insert(QStringView sequence, const Emoticon* emoticon);
    // Adds the emoticon under its character text.
    void insert(const Emoticon* emoticon);

    // The emoticon whose character text begins at the position (0 to the
    // text's length): the shortest one when several do.
    EmoticonMatch find(QStringView text, int position) const;

private:
    std::unique_ptr<Node> m_root;
};
