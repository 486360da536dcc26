-- Isolated footings of the sample project whose loads come from the sample reaction file
-- "EjemploTarn24": the most unfavourable case of each support (case 2, "CP + CV + SX"), captured as
-- the data dialog does: P = P / 1000, MX = -MY / 1000, MY = -MX / 1000 (tf, tf·m), the factored
-- loads times FS = 1.55 to the dialog's three decimals, and the minimum square plan.
INSERT INTO ZapatasD (Nombre, Titulo, P, MX, MY, PU, MUX, MUY, BX, BY, AX, AY, D, PorcMX, PorcMY,
                      Traccion, DiametroT, Df, VRB, VRH, Fijar)
VALUES ('Z-A1', 'ZAPATA EJE A-1 (REACCIONES NORVEL)', 41.2, 0.64, -2.15, 63.86, 0.992, -3.333, 1.55, 1.55,
        0.40, 0.40, 0, 50, 50, 0, 0, 1.50, 0.30, 0.60, 0),
       ('Z-B2', 'ZAPATA EJE B-2 (REACCIONES NORVEL)', 55.9, -0.41, -1.72, 86.645, -0.636, -2.666, 1.75, 1.75,
        0.40, 0.40, 0, 50, 50, 0, 0, 1.50, 0.30, 0.60, 0);
