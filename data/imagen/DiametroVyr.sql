-- Bar file "DiametroVyr.cbl": the standard inch bars, read in Numero order.
-- DiametroN in cm; GanchoL = 12 db and GanchoV = 4 db but at least 0.065, in m, rounded up to the centimetre.
CREATE TABLE Pulgadas (
  Numero      SMALLINT,
  NombrePLG   VARCHAR(20),
  Designacion VARCHAR(10),
  DiametroN   DOUBLE,
  GanchoL     DOUBLE,
  GanchoV     DOUBLE
);

INSERT INTO Pulgadas (Numero, NombrePLG, Designacion, DiametroN, GanchoL, GanchoV) VALUES
  (1,  '3/8"',    '#3',  0.953, 0.12, 0.07),
  (2,  '1/2"',    '#4',  1.270, 0.16, 0.07),
  (3,  '5/8"',    '#5',  1.588, 0.20, 0.07),
  (4,  '3/4"',    '#6',  1.905, 0.23, 0.08),
  (5,  '7/8"',    '#7',  2.222, 0.27, 0.09),
  (6,  '1"',      '#8',  2.540, 0.31, 0.11),
  (7,  '1 1/8"',  '#9',  2.865, 0.35, 0.12),
  (8,  '1 1/4"',  '#10', 3.226, 0.39, 0.13),
  (9,  '1 3/8"',  '#11', 3.581, 0.43, 0.15),
  (10, '1 3/4"',  '#14', 4.300, 0.52, 0.18),
  (11, '2 1/4"',  '#18', 5.733, 0.69, 0.23);
