// The BDD package. Functions of at most six variables are held as 64-bit
// truth tables; a reference is its function, so operations are bitwise and
// reordering never invalidates a reference. Nodes are made on demand under
// the current order, one per function up to complement.
#include "host/bdd.h"

#include <algorithm>
#include <cstdlib>

#include "host/msg.h"

// The do/while (0) makes the macro one statement, so it can stand before an else. The report
// carries the text of the failed condition.
#define BDD_ASSERT(cond)                                                                           \
    do                                                                                             \
    {                                                                                              \
        if (!(cond))                                                                               \
            MSG_INTERNAL_ERROR::report(#cond, "BDD", __FILE__, __LINE__);                          \
    } while (0)

// Truth tables of the six variables over six inputs.
static const uint64_t s_var_table[BDD_QBDD_MGR::MAX_VARIABLES] = {
    0xAAAAAAAAAAAAAAAAull, 0xCCCCCCCCCCCCCCCCull, 0xF0F0F0F0F0F0F0F0ull,
    0xFF00FF00FF00FF00ull, 0xFFFF0000FFFF0000ull, 0xFFFFFFFF00000000ull};

// Bit i of a truth table is the value for input number i, whose bit var is that variable's value.
// The half where the variable is 1 is kept and copied over the other half, so the result no longer
// depends on it. Over two inputs 0x8 is x0 AND x1; for variable 0, bit 3 is kept and copied to bit
// 2, giving 0xC, which is x1.
static uint64_t cofactor_high(uint64_t function, int var)
{
    uint64_t high = function & s_var_table[var];
    return high | (high >> (1u << var));
}

// The mirror of cofactor_high: the half where the variable is 0 is copied upwards. For 0xE, x0 OR
// x1, and variable 0, bit 2 is kept and copied to bit 3, giving 0xC, again x1.
static uint64_t cofactor_low(uint64_t function, int var)
{
    uint64_t low = function & ~s_var_table[var];
    return low | (low << (1u << var));
}

// Both cofactors are spread over the whole table, so they can be compared directly; they are equal
// exactly when the variable makes no difference.
static bool depends_on(uint64_t function, int var)
{
    return cofactor_high(function, var) != cofactor_low(function, var);
}

// ---- references ----------------------------------------------------------------

BDD_QBDD::BDD_QBDD(BDD_QBDD_MGR *mgr, uint64_t function) : m_mgr(mgr), m_function(function)
{
    // Each reference with a manager holds one count on its function, given back by its destructor
    // or by an assignment.
    m_mgr->add_reference(m_function);
}

BDD_QBDD::BDD_QBDD(const BDD_QBDD &other) : m_mgr(other.m_mgr), m_function(other.m_function)
{
    if (m_mgr)
        m_mgr->add_reference(m_function);
}

BDD_QBDD &BDD_QBDD::operator=(const BDD_QBDD &other)
{
    if (this == &other)
        return *this;
    // The new count is taken before the old one is dropped, so if taking it throws, this reference
    // still holds its old function and count.
    if (other.m_mgr)
        other.m_mgr->add_reference(other.m_function);
    if (m_mgr)
        m_mgr->drop_reference(m_function);
    m_mgr = other.m_mgr;
    m_function = other.m_function;
    return *this;
}

BDD_QBDD::~BDD_QBDD()
{
    if (m_mgr)
        m_mgr->drop_reference(m_function);
}

BDD_QBDD &BDD_QBDD::operator|=(const BDD_QBDD &other)
{
    // Tables combine bit by bit only within one manager, where their widths agree. The temporary
    // takes a count on the result, the assignment takes another, and the temporary's own goes at
    // the end of the statement.
    BDD_ASSERT(m_mgr != nullptr && m_mgr == other.m_mgr);
    *this = BDD_QBDD(m_mgr, m_function | other.m_function);
    return *this;
}

BDD_QBDD &BDD_QBDD::operator&=(const BDD_QBDD &other)
{
    BDD_ASSERT(m_mgr != nullptr && m_mgr == other.m_mgr);
    *this = BDD_QBDD(m_mgr, m_function & other.m_function);
    return *this;
}

BDD_QBDD BDD_QBDD::operator!() const
{
    BDD_ASSERT(m_mgr != nullptr);
    // The complement also sets the bits above the table, so they are masked off: with two
    // variables ~0x8 must become 0x7, or equal functions would compare as different.
    return BDD_QBDD(m_mgr, ~m_function & m_mgr->full());
}

bool BDD_QBDD::is_constant() const
{
    BDD_ASSERT(m_mgr != nullptr);
    return m_function == 0 || m_function == m_mgr->full();
}

int BDD_QBDD::index() const
{
    BDD_ASSERT(m_mgr != nullptr);
    // Although the method is const, the lookup can add nodes to the manager.
    return m_mgr->edge_of(m_function);
}

int BDD_QBDD::get_variable() const
{
    BDD_ASSERT(m_mgr != nullptr);
    int edge = m_mgr->edge_of(m_function);
    int node = std::abs(edge);
    return node == 1 ? -1 : m_mgr->m_nodes[node].var;
}

BDD_QBDD BDD_QBDD::high_child() const
{
    BDD_ASSERT(m_mgr != nullptr);
    int var = get_variable();
    // The child is computed from this reference's own table, not read from the node's edges, so a
    // complemented reference needs no sign correction.
    return var < 0 ? *this : BDD_QBDD(m_mgr, cofactor_high(m_function, var) & m_mgr->full());
}

BDD_QBDD BDD_QBDD::low_child() const
{
    BDD_ASSERT(m_mgr != nullptr);
    int var = get_variable();
    return var < 0 ? *this : BDD_QBDD(m_mgr, cofactor_low(m_function, var) & m_mgr->full());
}

int BDD_QBDD::size() const
{
    std::vector<BDD_QBDD> nodes;
    get_top_order(nodes, false);
    return static_cast<int>(nodes.size());
}

void BDD_QBDD::get_top_order(std::vector<BDD_QBDD> &nodes, bool with_constants) const
{
    BDD_ASSERT(m_mgr != nullptr);
    // The list must not contain this reference itself, as clearing would destroy it before its
    // function is read below.
    nodes.clear();
    BDD_QBDD_MGR *mgr = m_mgr;
    // This lookup makes all nodes of the function first, so the marks below can be sized from
    // m_nodes and no node is added during the walk.
    int root = std::abs(mgr->edge_of(m_function));
    if (root == 1)
    {
        // The root is a constant, and both constants share node 1, so the false function also
        // gives the regular, true reference.
        if (with_constants)
            nodes.push_back(BDD_QBDD(mgr, mgr->full()));
        return;
    }
    // Post-order walk without recursion: a node is written once both its
    // children are.
    std::vector<bool> done(mgr->m_nodes.size(), false);
    std::vector<std::pair<int, int>> stack; // node, children looked at
    stack.emplace_back(root, 0);
    bool constant_seen = false;
    while (!stack.empty())
    {
        std::pair<int, int> &top = stack.back();
        int node = top.first;
        // The second number is 0 before the high child is looked at, 1 before the low child and 2
        // when both are dealt with.
        if (top.second < 2)
        {
            int child =
                std::abs(top.second == 0 ? mgr->m_nodes[node].high : mgr->m_nodes[node].low);
            // Advanced before the emplace_back below, which can reallocate the stack and leave top
            // dangling.
            ++top.second;
            if (child == 1)
                constant_seen = true;
            else if (!done[child])
                stack.emplace_back(child, 0);
            continue;
        }
        stack.pop_back();
        if (done[node])
            continue;
        done[node] = true;
        // The first node to finish has only constant children, so the constant goes in just before
        // it, once. For x0 AND x1 in order 0, 1 the list is the constant, x1, then the root.
        if (with_constants && constant_seen && nodes.empty())
            nodes.push_back(BDD_QBDD(mgr, mgr->full()));
        nodes.push_back(BDD_QBDD(mgr, mgr->m_nodes[node].function));
    }
}

// ---- manager ------------------------------------------------------------------

BDD_QBDD_MGR::BDD_QBDD_MGR(int num_vars, int, int, bool, bool) : m_num_vars(num_vars)
{
    BDD_ASSERT(num_vars >= 1 && num_vars <= MAX_VARIABLES);
    // Three variables give 2^3 = 8 table bits, so 0xFF. Six need all 64 bits, and shifting a
    // 64-bit value by 64 would be undefined.
    m_full = num_vars == 6 ? ~0ull : (1ull << (1u << num_vars)) - 1;
    for (int var = 0; var < num_vars; ++var)
        m_order.push_back(var);
    // Node 0 is a placeholder because an edge carries its complement as a sign and 0 has none.
    // Real nodes start at 2, after the constant.
    m_nodes.push_back(NODE{-1, 0, 0, 0, false});
    m_nodes.push_back(NODE{-1, 1, 1, m_full, true});
}

BDD_QBDD_MGR::~BDD_QBDD_MGR() = default;

BDD_QBDD BDD_QBDD_MGR::ithvar(int var)
{
    BDD_ASSERT(var >= 0 && var < m_num_vars);
    // var is the input number, not a level, so the result is the same under every order.
    return BDD_QBDD(this, s_var_table[var] & m_full);
}

BDD_QBDD BDD_QBDD_MGR::false_bdd()
{
    return BDD_QBDD(this, 0);
}

BDD_QBDD BDD_QBDD_MGR::true_bdd()
{
    return BDD_QBDD(this, m_full);
}

BDD_QBDD BDD_QBDD_MGR::build_cube(const std::vector<BDD_QBDD *> &variables, uint64_t minterm, int n)
{
    BDD_ASSERT(n >= 0 && n <= static_cast<int>(variables.size()));
    // Starting from the true function makes n = 0 give true, and keeps out the high bits that the
    // complement below sets. With n = 2 and minterm 1 the cube is the first function AND NOT the
    // second.
    uint64_t cube = m_full;
    for (int k = 0; k < n; ++k)
    {
        const BDD_QBDD *var = variables[k];
        BDD_ASSERT(var != nullptr && var->m_mgr == this);
        cube &= ((minterm >> k) & 1) ? var->m_function : ~var->m_function;
    }
    return BDD_QBDD(this, cube & m_full);
}

// Counts are kept per distinct truth table; a function and its complement have separate entries
// although they share a node.
void BDD_QBDD_MGR::add_reference(uint64_t function)
{
    for (std::pair<uint64_t, int> &entry : m_references)
        if (entry.first == function)
        {
            ++entry.second;
            return;
        }
    m_references.emplace_back(function, 1);
}

void BDD_QBDD_MGR::drop_reference(uint64_t function)
{
    for (size_t k = 0; k < m_references.size(); ++k)
        if (m_references[k].first == function)
        {
            // The entry goes with its last reference, so m_references lists just the functions
            // still held. Nodes stay until garbage_collect or a change of order.
            if (--m_references[k].second == 0)
                m_references.erase(m_references.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    // A negated string literal is false, so getting here raises the internal error: a count was
    // dropped that was never taken.
    BDD_ASSERT(!"reference of an unknown function");
}

uint64_t BDD_QBDD_MGR::function_of(int edge) const
{
    uint64_t function = m_nodes[std::abs(edge)].function;
    return edge < 0 ? ~function & m_full : function;
}

// Builds bottom up: finds the topmost variable the function depends on, gets the edges of both
// cofactors by recursion, then appends the node. The constants end the recursion and have no map
// entry.
int BDD_QBDD_MGR::edge_of(uint64_t function)
{
    if (function == m_full)
        return 1;
    if (function == 0)
        return -1;
    auto found = m_edge_by_function.find(function);
    if (found != m_edge_by_function.end())
        return found->second;
    int var = -1;
    for (int level_var : m_order)
        if (depends_on(function, level_var))
        {
            var = level_var;
            break;
        }
    BDD_ASSERT(var >= 0);
    int high = edge_of(cofactor_high(function, var) & m_full);
    // A complemented high edge means the complement has a regular one, so that is built and the
    // result negated. For NOT x0 the high cofactor is false, edge -1, so x0 is built with edges 1
    // and -1; if it becomes node 2, the answer is -2.
    if (high < 0)
        return -edge_of(~function & m_full); // the high edge stays regular
    int low = edge_of(cofactor_low(function, var) & m_full);
    // The number is taken after both recursive calls, since those append nodes too; children
    // therefore have smaller numbers than their parent.
    int node = static_cast<int>(m_nodes.size());
    m_nodes.push_back(NODE{var, high, low, function, true});
    // Both polarities are entered, so a later lookup of either finds this node and no second one
    // is made.
    m_edge_by_function[function] = node;
    m_edge_by_function[~function & m_full] = -node;
    return node;
}

std::vector<uint64_t> BDD_QBDD_MGR::live_functions() const
{
    std::vector<uint64_t> roots;
    for (const std::pair<uint64_t, int> &entry : m_references)
        roots.push_back(entry.first);
    return roots;
}

// Works on truth tables alone and leaves m_nodes untouched, so trial orders can be measured
// without renumbering anything. The order must list every variable.
int BDD_QBDD_MGR::count_nodes(const std::vector<int> &order,
                              const std::vector<uint64_t> &roots) const
{
    // Distinct non-constant subfunctions, a function and its complement
    // counted once, reached by taking cofactors by the top variable.
    std::vector<uint64_t> seen;
    std::vector<uint64_t> pending;
    for (uint64_t root : roots)
        pending.push_back(root);
    while (!pending.empty())
    {
        uint64_t function = pending.back();
        pending.pop_back();
        if (function == 0 || function == m_full)
            continue;
        // The smaller of a function and its complement stands for both: over two inputs x0 (0xA)
        // and NOT x0 (0x5) both become 0x5 and count once.
        uint64_t canonical = std::min(function, ~function & m_full);
        if (std::find(seen.begin(), seen.end(), canonical) != seen.end())
            continue;
        seen.push_back(canonical);
        for (int var : order)
            if (depends_on(canonical, var))
            {
                pending.push_back(cofactor_high(canonical, var) & m_full);
                pending.push_back(cofactor_low(canonical, var) & m_full);
                break;
            }
    }
    return static_cast<int>(seen.size());
}

int BDD_QBDD_MGR::get_live_node_count()
{
    // Counted afresh from the held functions, so nodes not made yet are included and unreachable
    // ones are not.
    return count_nodes(m_order, live_functions());
}

// Marks every node reachable from a held function, then retires the rest.
void BDD_QBDD_MGR::garbage_collect()
{
    std::vector<bool> reached(m_nodes.size(), false);
    std::vector<int> pending;
    for (const std::pair<uint64_t, int> &entry : m_references)
    {
        if (entry.first == 0 || entry.first == m_full)
            continue;
        auto found = m_edge_by_function.find(entry.first);
        // A held function whose edge was never asked for has no node yet, so there is nothing to
        // mark.
        if (found != m_edge_by_function.end())
            pending.push_back(std::abs(found->second));
    }
    while (!pending.empty())
    {
        int node = pending.back();
        pending.pop_back();
        if (node == 1 || reached[node])
            continue;
        reached[node] = true;
        pending.push_back(std::abs(m_nodes[node].high));
        pending.push_back(std::abs(m_nodes[node].low));
    }
    for (size_t node = 2; node < m_nodes.size(); ++node)
        if (m_nodes[node].live && !reached[node])
        {
            // The slot stays in m_nodes so that the other numbers do not shift; only the map
            // entries go. If the function is needed again it gets a new number.
            m_nodes[node].live = false;
            m_edge_by_function.erase(m_nodes[node].function);
            m_edge_by_function.erase(~m_nodes[node].function & m_full);
        }
}

void BDD_QBDD_MGR::set_order(const std::vector<int> &order)
{
    // With the order unchanged, the nodes and the numbers given out by index() stay valid.
    if (order == m_order)
        return;
    m_order = order;
    // Every node belongs to the old order; numbering starts again.
    m_nodes.resize(2);
    // Must be emptied together with the nodes, or lookups would return numbers of nodes that are
    // gone. References survive, as they hold truth tables and not node numbers.
    m_edge_by_function.clear();
}

bool BDD_QBDD_MGR::exhaustive_perm()
{
    // The nodes of variable v under an order are the distinct subfunctions
    // (up to complement) that depend on v, among the cofactors of the live
    // functions by every assignment of the variables above v. That depends
    // only on the set above, so the count of each (set, variable) is made
    // once and every order is the sum of its levels.
    const std::vector<uint64_t> roots = live_functions();
    // A set of variables is a bit mask. Six variables give 64 sets with 6 counts each, against 720
    // orders to compare.
    const uint32_t set_count = 1u << m_num_vars;
    std::vector<std::vector<uint64_t>> cofactors(set_count);
    cofactors[0] = roots;
    std::sort(cofactors[0].begin(), cofactors[0].end());
    cofactors[0].erase(std::unique(cofactors[0].begin(), cofactors[0].end()), cofactors[0].end());
    for (uint32_t set = 1; set < set_count; ++set)
    {
        int var = 0;
        while (!((set >> var) & 1))
            ++var;
        std::vector<uint64_t> &list = cofactors[set];
        // set & (set - 1) removes the lowest variable, the one found above, and gives a smaller
        // number whose list is already complete. Set 6, variables 1 and 2, takes the list of set 4
        // and splits it by variable 1.
        for (uint64_t function : cofactors[set & (set - 1)])
        {
            list.push_back(cofactor_high(function, var) & m_full);
            list.push_back(cofactor_low(function, var) & m_full);
        }
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    std::vector<int> level_nodes(set_count * m_num_vars, 0);
    std::vector<uint64_t> nodes;
    for (uint32_t set = 0; set < set_count; ++set)
        for (int var = 0; var < m_num_vars; ++var)
        {
            // A variable cannot lie below itself; its entry stays 0 and order_count does not read
            // it.
            if ((set >> var) & 1)
                continue;
            nodes.clear();
            for (uint64_t function : cofactors[set])
                if (depends_on(function, var))
                    nodes.push_back(std::min(function, ~function & m_full));
            std::sort(nodes.begin(), nodes.end());
            // Only the number of distinct functions is needed, so the leftovers behind the end
            // that unique returns are not erased; the next round clears the list.
            level_nodes[set * m_num_vars + var] =
                static_cast<int>(std::unique(nodes.begin(), nodes.end()) - nodes.begin());
        }
    // Adds up the levels from the top while the set above grows. With two variables, order 1, 0
    // reads entry 0 * 2 + 1 = 1 and then, with set 2 above, entry 2 * 2 + 0 = 4.
    auto order_count = [&](const std::vector<int> &order)
    {
        uint32_t above = 0;
        int count = 0;
        for (int var : order)
        {
            count += level_nodes[above * m_num_vars + var];
            above |= 1u << var;
        }
        return count;
    };

    // next_permutation visits every order only from the ascending one, and stops after the
    // descending one.
    std::vector<int> order(m_num_vars);
    for (int var = 0; var < m_num_vars; ++var)
        order[var] = var;
    std::vector<int> best_order = order;
    int best_count = order_count(order);
    while (std::next_permutation(order.begin(), order.end()))
    {
        int count = order_count(order);
        if (count < best_count)
        {
            best_count = count;
            best_order = order;
        }
    }
    set_order(best_order);
    return true;
}

bool BDD_QBDD_MGR::sifting_reorder(int, int, int)
{
    std::vector<uint64_t> roots = live_functions();
    // The search starts from the current order, so unlike exhaustive_perm its result can depend on
    // earlier reorderings.
    std::vector<int> order = m_order;
    int best_count = count_nodes(order, roots);
    for (int var = 0; var < m_num_vars; ++var)
    {
        // Fixed before the levels are tried, so each trial differs only in where var sits, even
        // after a better order was found. With others 0, 2 and var 1, level 0 gives 1, 0, 2.
        std::vector<int> others;
        for (int level_var : order)
            if (level_var != var)
                others.push_back(level_var);
        for (int level = 0; level < m_num_vars; ++level)
        {
            std::vector<int> trial = others;
            trial.insert(trial.begin() + level, var);
            int count = count_nodes(trial, roots);
            if (count < best_count)
            {
                best_count = count;
                order = trial;
            }
        }
    }
    // Applied once at the end, so the manager's nodes are discarded at most once, and not at all
    // when no move helped.
    set_order(order);
    return true;
}
