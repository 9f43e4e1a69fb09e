// The checkpoint manager: its status and the text it holds for the head of
// the pin-out file. Answers from the host model.
#pragma once

#include <string>

class CPT_MANAGER
{
  public:
    // The process's checkpoint manager; never null.
    static CPT_MANAGER *get_cpt_mgr();
    // The manager's status (HOST_MODEL::checkpoint_status).
    int get_status() const;
    // The text the manager holds (HOST_MODEL::checkpoint_text), unchanged.
    std::string get_checkpoint_text() const;
};
