// A small reduced ordered binary decision diagram package for functions of
// at most six variables, with complement edges: a node and its complement
// share one node, and the high edge of every node is regular. A BDD_QBDD is
// a reference to a function of its manager; the manager keeps one node per
// function (up to complement) under its current variable order.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class BDD_QBDD_MGR;

class BDD_QBDD
{
  public:
    // A reference to nothing; only assignment and destruction are allowed.
    BDD_QBDD() = default;
    BDD_QBDD(const BDD_QBDD &other);
    BDD_QBDD &operator=(const BDD_QBDD &other);
    ~BDD_QBDD();

    // Disjunction and conjunction in place; complement.
    BDD_QBDD &operator|=(const BDD_QBDD &other);
    BDD_QBDD &operator&=(const BDD_QBDD &other);
    BDD_QBDD operator!() const;
    bool operator==(const BDD_QBDD &other) const
    {
        return m_mgr == other.m_mgr && m_function == other.m_function;
    }

    bool is_constant() const;
    // The reference's identity: the node's number (2 and up; 1 is the
    // constant), negative for a complemented reference. Valid until the
    // variables are reordered.
    int index() const;
    // The number of non-constant nodes of the BDD.
    int size() const;
    // The variable (input number) of the top node; -1 for a constant.
    int get_variable() const;
    // The function when the top variable is 1 / 0; a constant's children are itself.
    BDD_QBDD high_child() const;
    BDD_QBDD low_child() const;
    // The BDD's nodes as regular references, every node after the nodes
    // below it (high side first), the root's node last; the constant node
    // only when with_constants is set.
    void get_top_order(std::vector<BDD_QBDD> &nodes, bool with_constants) const;
    // The function's truth table over the manager's variables.
    uint64_t get_truth_table() const { return m_function; }

  private:
    friend class BDD_QBDD_MGR;
    BDD_QBDD(BDD_QBDD_MGR *mgr, uint64_t function);

    BDD_QBDD_MGR *m_mgr = nullptr;
    uint64_t m_function = 0;
};

class BDD_QBDD_MGR
{
  public:
    static constexpr int MAX_VARIABLES = 6;

    // A manager of num_vars variables (1 to MAX_VARIABLES; the order starts
    // as 0 on top to num_vars - 1). The table sizes and the two switches are
    // sizing hints of larger packages and change nothing here. Every
    // BDD_QBDD of a manager must be gone before the manager.
    BDD_QBDD_MGR(int num_vars, int unique_slots, int cache_slots, bool auto_gc, bool auto_reorder);
    ~BDD_QBDD_MGR();
    BDD_QBDD_MGR(const BDD_QBDD_MGR &) = delete;
    BDD_QBDD_MGR &operator=(const BDD_QBDD_MGR &) = delete;

    int get_num_vars() const { return m_num_vars; }
    BDD_QBDD ithvar(int var);
    BDD_QBDD false_bdd();
    BDD_QBDD true_bdd();
    // The conjunction over the first n variables of the list, each taken
    // uncomplemented when bit k of minterm is 1 and complemented when 0.
    BDD_QBDD build_cube(const std::vector<BDD_QBDD *> &variables, uint64_t minterm, int n);
    // Frees the nodes that no live reference reaches; the others keep their numbers.
    void garbage_collect();
    // Tries every variable order and keeps one with the fewest nodes of all
    // live references together. Among equally small orders it keeps the first
    // in lexicographic order of the variable list from the top (0, 1, 2...
    // first), whatever the order was before, so results never depend on the
    // history of the manager. Always true.
    bool exhaustive_perm();
    // Moves each variable in turn (lowest number first) to the level where
    // the live nodes are fewest, keeping the others in place; a move is kept
    // only when strictly smaller. The arguments are limits of larger
    // packages and change nothing here. Always true.
    bool sifting_reorder(int lower, int upper, int max_growth);
    // The nodes that the live references reach together.
    int get_live_node_count();
    // The variable at each level, top first.
    const std::vector<int> &get_order() const { return m_order; }

  private:
    friend class BDD_QBDD;
    struct NODE
    {
        int var;
        int high; // edges: node number, negative when complemented
        int low;
        uint64_t function;
        bool live;
    };

    uint64_t full() const { return m_full; }
    void add_reference(uint64_t function);
    void drop_reference(uint64_t function);
    // The edge of the function under the current order, making nodes as needed.
    int edge_of(uint64_t function);
    uint64_t function_of(int edge) const;
    // Nodes reached by the given functions under an order (without making any).
    int count_nodes(const std::vector<int> &order, const std::vector<uint64_t> &roots) const;
    std::vector<uint64_t> live_functions() const;
    void set_order(const std::vector<int> &order);

    int m_num_vars;
    uint64_t m_full;
    std::vector<int> m_order;
    std::vector<NODE> m_nodes; // 0 unused, 1 the constant
    std::unordered_map<uint64_t, int> m_edge_by_function;
    std::vector<std::pair<uint64_t, int>> m_references; // function, count
};
