#pragma once

namespace Engine {

// The engine's process-wide services (clock, random source, scenes, tasks, tweens, input, drawing, sound, folders,
// preferences, texts, ...) are brought to their starting state and stopped in one ordered list: started in list
// order, stopped newest first. The program and the test hosts each hold one for their whole run; a new service is
// added to the list in EngineServices.cpp and nowhere else.
//
// Holds nest: the first one starts the services and the last one to let go stops them, so a test fixture and the
// test scene inside it share one run.
class EngineServices {
public:
    EngineServices();
    ~EngineServices();
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;

    // Lets go before the destructor (a host that must stop the services before it removes its folder).
    void Stop();

private:
    bool _holding = false;
};

}  // namespace Engine
