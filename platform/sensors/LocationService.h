#pragma once
// The device's location service (headless). While it runs, reading gives the last position a test
// (or the host) has put in, or (0, 0) when there is no fix yet; stopped, it gives (0, 0). Starts,
// stops and reads are counted.
namespace sensors {

class LocationService {
public:
    static void start();
    static void stop();
    static bool isRunning();
    // The position, or (0, 0) without a fix or while stopped. Null outputs are skipped.
    static void getLocation(double* latitude, double* longitude);

    // The device's side: a fix arrives, or is lost. Non-finite or out-of-range values
    // (latitude beyond ±90, longitude beyond ±180) are refused: false and no change.
    static bool setPosition(double latitude, double longitude);
    static void clearPosition();
    static bool hasFix();

    static int startCount();
    static int stopCount();
    static int readCount();
    static void reset();
};

}  // namespace sensors
