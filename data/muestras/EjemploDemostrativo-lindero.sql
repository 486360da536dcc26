-- Edge footings of the sample project: one on a property line (its width across the line typed,
-- Bx = 1.40 m) and one in the corner of two lines, with their general design data.
INSERT INTO ZapatasGL (Qadm, FC, FY, D8, FactorB, FS) VALUES (2, 250, 4200, 0.05, 1, 1.55);
INSERT INTO ZapatasL (Nombre, Titulo, P, PU, BX, BY, AX, AY, D, OpcionLindero, H1, BX1, VRB, VRH, ValCombo1, ValCombo2)
VALUES ('ZL-1', 'ZAPATA DE BORDE EJE A-3 (LINDERO NORTE)', 35, 52.5, 0, 0, 0.40, 0.40, 0, 0, 1.80, 1.40, 0.30, 0.50, 0, 0),
       ('ZL-2', 'ZAPATA ESQUINERA EJE A-1', 22, 33, 0, 0, 0.35, 0.35, 0, 1, 1.60, 0, 0.30, 0.45, 0, 0);
