-- Rectangular combined footing of the sample project: two columns 4.00 m apart, the heavier one
-- on the right, with their general design data. Loads in tf and tf·m, lengths in m.
INSERT INTO ZapatasGR (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 4200, 0.05, 1, 1.55);
INSERT INTO ZapatasR (Nombre, Titulo, S, L1, L2, P1, M1, PU1, Mu1, P2, M2, PU2, Mu2, BX, BY, AX1, AY1, AX2, AY2, D, H)
VALUES ('ZC-1', 'ZAPATA COMBINADA EJES B-3 Y C-3', 4.00, 0.30, 0.50, 50, 1.2, 75, 1.8, 90, 2.0, 135, 3.0, 5.20, 0,
        0.40, 0.40, 0.40, 0.50, 0, 0);
