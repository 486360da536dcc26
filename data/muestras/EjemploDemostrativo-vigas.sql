-- Sample foundation beams: a beam of three spans under the mat's uniform and triangular loads,
-- and one that starts with a cantilever under a trapezoidal load.
INSERT INTO CorridasG2 (FC, FY, D8) VALUES (250, 4200, 0.05);
INSERT INTO CorridasDatos2 (Nombre, Titulo, NT, BV, HV, OpcionViga, FS) VALUES
  ('VA-1', 'Viga de apoyo en el eje B', 3, 0.40, 0.80, 0, 1.55),
  ('VA-2', 'Viga de apoyo en el eje 2 con volado', 2, 0.35, 0.70, 0, 1.55);
INSERT INTO CorridasLT2 (Nombre, Numero, LT, W1, W2, W3, La) VALUES
  ('VA-1', 1, 5.00, 6.0, 4.0, 0, 0), ('VA-1', 2, 6.00, 6.0, 5.0, 0, 0), ('VA-1', 3, 4.50, 6.0, 3.0, 0, 0),
  ('VA-2', 1, 1.50, 5.0, 0, 0, 0), ('VA-2', 2, 6.00, 0, 0, 8.0, 1.5);
INSERT INTO CorridasEjes2 (Nombre, Numero, Eje) VALUES
  ('VA-1', 1, '1'), ('VA-1', 2, '2'), ('VA-1', 3, '3'), ('VA-1', 4, '4'),
  ('VA-2', 1, 'A'), ('VA-2', 2, 'B'), ('VA-2', 3, 'C');
INSERT INTO CorridasColumna2 (Nombre, Numero, Eje, Opcion, AX, AY) VALUES
  ('VA-1', 1, '1', -1, 0.40, 0.40), ('VA-1', 2, '2', -1, 0.50, 0.50), ('VA-1', 3, '3', -1, 0.50, 0.50),
  ('VA-1', 4, '4', -1, 0.40, 0.40),
  ('VA-2', 1, 'A', 0, 0, 0), ('VA-2', 2, 'B', -1, 0.40, 0.40), ('VA-2', 3, 'C', -1, 0.40, 0.40);
