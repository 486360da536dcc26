-- Strip footings of the sample project: a footing strip under three columns whose width and
-- thickness the design finds, a strip with a beam under four columns, and a strip cut from a
-- rigid mat with its edge pressures, with the general design data of each kind.
INSERT INTO CorridasG (Qadm, FC, FY, D8, FactorB) VALUES (2, 250, 4200, 0.05, 1);
INSERT INTO CorridasG1 (Qadm, FC, FY, D8, FactorB) VALUES (2, 250, 4200, 0.05, 1);
INSERT INTO CorridasDatos (Nombre, Titulo, NT, OpcionViga, BV, HV, B, D, H, OpcionBase, FS)
VALUES ('FR-1', 'FRANJA EJE A (EJES 1 A 3)', 2, 0, 0.40, 1.00, 0, 0, 0, 0, 1.55),
       ('FR-2', 'FRANJA CON VIGA EJE C (EJES 1 A 4)', 3, -1, 0.40, 0.90, 1.60, 0.40, 0.45, -1, 1.55);
INSERT INTO CorridasLT (Nombre, Numero, LT)
VALUES ('FR-1', 1, 4.00), ('FR-1', 2, 5.00),
       ('FR-2', 1, 4.50), ('FR-2', 2, 5.00), ('FR-2', 3, 4.50);
INSERT INTO CorridasEjes (Nombre, Numero, Eje)
VALUES ('FR-1', 1, '1'), ('FR-1', 2, '2'), ('FR-1', 3, '3'),
       ('FR-2', 1, '1'), ('FR-2', 2, '2'), ('FR-2', 3, '3'), ('FR-2', 4, '4');
INSERT INTO CorridasColumna (Nombre, Eje, Numero, Opcion, P, M, AX, AY)
VALUES ('FR-1', '1', 1, -1, 60, 0, 0.40, 0.40), ('FR-1', '2', 2, -1, 90, 3, 0.40, 0.40),
       ('FR-1', '3', 3, -1, 50, 0, 0.40, 0.40),
       ('FR-2', '1', 1, -1, 45, 0, 0.40, 0.40), ('FR-2', '2', 2, -1, 80, 2.5, 0.40, 0.40),
       ('FR-2', '3', 3, -1, 80, -2.5, 0.40, 0.40), ('FR-2', '4', 4, -1, 45, 0, 0.40, 0.40);
INSERT INTO CorridasDatos1 (Nombre, Titulo, NT, OpcionViga, BV, HV, B, D, H, OpcionBase, FS, Qu1, Qu2)
VALUES ('FL-1', 'FRANJA DE LOSA RIGIDA EJE B', 2, 0, 0.40, 1.00, 2.00, 0.45, 0.50, -1, 1.55, 1.20, 0.90);
INSERT INTO CorridasLT1 (Nombre, Numero, LT) VALUES ('FL-1', 1, 5.00), ('FL-1', 2, 5.00);
INSERT INTO CorridasEjes1 (Nombre, Numero, Eje) VALUES ('FL-1', 1, 'A'), ('FL-1', 2, 'B'), ('FL-1', 3, 'C');
INSERT INTO CorridasColumna1 (Nombre, Eje, Numero, Opcion, AX, AY)
VALUES ('FL-1', 'A', 1, -1, 0.40, 0.40), ('FL-1', 'B', 2, -1, 0.40, 0.40), ('FL-1', 'C', 3, -1, 0.40, 0.40);
-- A strip on elastic soil: three spans on four columns, a slab 1.40 m wide and 0.50 m thick on a
-- soil of subgrade modulus 2400 tf/m3, springs about every 0.50 m.
INSERT INTO ElasticaG (Qadm, FC, FY, D8, FactorB) VALUES (2, 250, 4200, 0.05, 1);
INSERT INTO ElasticaDatos (Nombre, Titulo, NT, OpcionViga, BV, HV, B, D, H, Balasto, Intervalo, FS)
VALUES ('FE-1', 'FRANJA ELASTICA EJE D (EJES 1 A 4)', 3, 0, 0.40, 1.00, 1.40, 0.45, 0.50, 2400, 0.50, 1.55);
INSERT INTO ElasticaLT (Nombre, Numero, LT) VALUES ('FE-1', 1, 4.00), ('FE-1', 2, 5.00), ('FE-1', 3, 4.00);
INSERT INTO ElasticaEjes (Nombre, Numero, Eje)
VALUES ('FE-1', 1, '1'), ('FE-1', 2, '2'), ('FE-1', 3, '3'), ('FE-1', 4, '4');
INSERT INTO ElasticaColumna (Nombre, Eje, Numero, Opcion, P, M, AX, AY)
VALUES ('FE-1', '1', 1, -1, 40, 0, 0.40, 0.40), ('FE-1', '2', 2, -1, 75, 0, 0.40, 0.40),
       ('FE-1', '3', 3, -1, 75, 0, 0.40, 0.40), ('FE-1', '4', 4, -1, 40, 0, 0.40, 0.40);
