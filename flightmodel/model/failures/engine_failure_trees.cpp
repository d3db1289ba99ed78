// The engines' failure trees, run when the engines fail: a series of coins
// picks a failed nozzle, the accessory level or a damaged engine.
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"

void RunEngineTree(int tree, bool rareCoins) {
    double (*const coin)() = rareCoins ? RareCoin : Coin;
    FailureEffects& fx = g_failureEffects;
    FailureSchedule& engines = g_failureSchedule[kPrxPw];
    if (tree == 1) {
        if (coin() == 1.0) {
            if (coin() == 1.0) {
                if (coin() == 1.0)
                    fx.rightNozzleFailed = 1.0;
                else
                    fx.leftNozzleFailed = 1.0;
            } else {
                engines.level = 1.0;
            }
        } else if (coin() == 1.0) {
            fx.rightEngineDamage = 1.0;
        } else {
            fx.leftEngineDamage = 1.0;
        }
        return;
    }
    if (coin() == 1.0)
        engines.level = 2.0;
    else if (coin() == 1.0)
        fx.rightEngineDamage = 2.0;
    else
        fx.leftEngineDamage = 2.0;
}
