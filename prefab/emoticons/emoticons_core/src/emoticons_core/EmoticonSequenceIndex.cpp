/*
 * Finds emoticons in text with a tree keyed by UTF-16 code units. Inserting a sequence walks down
 * from the root, adding missing nodes, and marks the last node with the emoticon; find() walks the
 * same way along the text. Children stay sorted by key, which the binary search in lowerBound()
 * relies on.
 */
#include "emoticons_core/EmoticonSequenceIndex.h"

#include "emoticons_core/Emoticon.h"
#include "emoticons_core/EmoticonList.h"

#include <algorithm>

namespace emoticon_sequence_index_cpp {

using Children = std::vector<std::unique_ptr<EmoticonSequenceIndex::Node>>;

// The first child whose key is not less than the key.
Children::const_iterator lowerBound(const Children& children, char16_t key)
{
    return std::lower_bound(children.begin(), children.end(), key,
                            [](const std::unique_ptr<EmoticonSequenceIndex::Node>& node, char16_t k) {
                                return node->key < k;
                            });
}

} // namespace emoticon_sequence_index_cpp

const EmoticonSequenceIndex::Node* EmoticonSequenceIndex::Node::child(char16_t key) const
{
    const auto found = emoticon_sequence_index_cpp::lowerBound(children, key);
    // The lower bound may be a larger key or the end, so equality is checked too.
    return found != children.end() && (*found)->key == key ? found->get() : nullptr;
}

const EmoticonSequenceIndex& EmoticonSequenceIndex::instance()
{
    // Filled completely before it becomes visible to callers, from the built-in emoticons.
    static const EmoticonSequenceIndex index = [] {
        EmoticonSequenceIndex built;
        for (const Emoticon* emoticon : EmoticonList::instance()->emoticons()) {
            built.insert(emoticon);
        }
        return built;
    }();
    return index;
}

void EmoticonSequenceIndex::insert(QStringView sequence, const Emoticon* emoticon)
{
    if (!emoticon) {
        return;
    }
    if (!m_root) {
        m_root = std::make_unique<Node>();
    }
    Node* node = m_root.get();
    for (const QChar unit : sequence) {
        const char16_t key = unit.unicode();
        auto found = emoticon_sequence_index_cpp::lowerBound(node->children, key);
        if (found == node->children.end() || (*found)->key != key) {
            auto child = std::make_unique<Node>();
            child->key = key;
            // Inserting at the lower bound keeps the children sorted. The returned iterator
            // replaces the old one, which the insertion invalidates.
            found = node->children.insert(found, std::move(child));
        }
        node = found->get();
    }
    // Inserting the same sequence again replaces its emoticon.
    node->emoticon = emoticon;
}

void EmoticonSequenceIndex::insert(const Emoticon* emoticon)
{
    if (emoticon) {
        insert(emoticon->codePoints(), emoticon);
    }
}

EmoticonMatch EmoticonSequenceIndex::find(QStringView text, int position) const
{
    const Node* node = m_root.get();
    if (!node) {
        return {};
    }
    // The walk ends at the first node that holds an emoticon. A surrogate pair at position 5 is
    // complete at i = 6, giving length 2. A position at or past the end gives an empty match.
    for (qsizetype i = position; i < text.size(); ++i) {
        node = node->child(text[i].unicode());
        if (!node) {
            return {};
        }
        if (node->emoticon) {
            return {node->emoticon, int(i - position + 1)};
        }
    }
    return {};
}
