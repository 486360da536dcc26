-- Trapezoidal, two-rectangle and strap-beam combined footings of the sample project, with their
-- general design data. Loads in tf and tf·m, lengths in m; the plans and depths are designed when
-- the windows open.
INSERT INTO ZapatasGT (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 4200, 0.05, 1, 1.55);
INSERT INTO ZapatasT (Nombre, Titulo, S, L1, L2, P1, M1, PU1, Mu1, P2, M2, PU2, Mu2, BX, BY1, BY2, AX1, AY1, AX2, AY2, D, H)
VALUES ('ZT-1', 'ZAPATA TRAPEZOIDAL EJES A-1 Y B-1', 4.00, 0.30, 0.30, 100, 1.0, 150, 1.5, 70, 0.8, 105, 1.2, 5.00, 0, 0,
        0.40, 0.40, 0.40, 0.40, 0, 0);

INSERT INTO ZapatasGDR (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 4200, 0.05, 1, 1.55);
INSERT INTO ZapatasDR (Nombre, Titulo, S, L1, L2, P1, M1, PU1, Mu1, P2, M2, PU2, Mu2, BX, BM, BX1, BX2, BY1, BY2,
                       AX1, AY1, AX2, AY2, D, H)
VALUES ('ZDR-1', 'ZAPATA DE DOS RECTANGULOS EJES C-2 Y D-2', 4.00, 0.30, 0.30, 40, 0, 62, 0, 80, 0, 124, 0, 5.05, 0.60,
        0, 0, 0, 0, 0.40, 0.40, 0.50, 0.50, 0, 0);

INSERT INTO ZapatasGV (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 4200, 0.05, 1, 1.55);
INSERT INTO ZapatasV (Nombre, Titulo, S, AX1, AY1, AX2, AY2, P1, PU1, P2, PU2, BX1, BY1, BX2, BY2, D1, D2, H1, H2,
                      BV, HV, PPV, Solidaria)
VALUES ('ZV-1', 'ZAPATA CONECTADA EJES E-1 Y E-2', 5.00, 0.40, 0.40, 0.40, 0.40, 50, 75, 80, 120, 1.20, 0, 0, 0, 0, 0,
        0, 0, 0.40, 0, 0.60, -1);
