-- Retaining walls of the sample project: a cantilever wall 4.50 m high with a shear key and the
-- seismic case, and a trapezoidal gravity wall 3.00 m high with the backfill on its sloping back and the
-- seismic case.
INSERT INTO MurosCG (Qadm, FC, FY, D8, PesoC) VALUES (2, 250, 4200, 0.05, 2.5);
INSERT INTO MurosCDatos (Nombre, Titulo, Tipo, H, A, B, C, D, E, OpcionDentellon, LD, BD, Hd, OpcionPasivo,
                         OpcionDfPuntera, Df, PesoET, AnguloFT, AnguloIT, CohesionT, SobreCargaT, PesoEB, AnguloFB,
                         CohesionB, OpcionSismo, Ao, FD)
VALUES ('MC-1', 'MURO DE CONTENCION EN CANTILEVER EJE A', 1, 4.50, 0.90, 0.40, 2.00, 0.25, 0.45, -1, 1.10, 0.30,
        0.60, 0, -1, 1.00, 1.80, 32, 0, 0, 1.00, 1.85, 30, 0, -1, 0.30, 1.40);

INSERT INTO MurosGG (Qadm, PesoMuro, FS) VALUES (2, 2.2, 1.55);
INSERT INTO MurosGDatos (Nombre, Titulo, NVP, NVN, Df, OpcionPasivo, PesoET, AnguloFT, AnguloIT, CohesionT,
                         SobreCargaT, PesoEB, AnguloFB, CohesionB, OpcionSismo, Ao, FD, x, Y)
VALUES ('MG-1', 'MURO DE GRAVEDAD LINDERO NORTE', 4, 3, 0.80, -1, 1.80, 32, 0, 0, 0, 1.85, 30, 0, -1, 0.30, 1.40,
        0.90, 3.00);
INSERT INTO MurosGAreaP (Nombre, Numero, x, Y) VALUES
  ('MG-1', 1, 0.00, 0.00), ('MG-1', 2, 2.20, 0.00), ('MG-1', 3, 0.90, 3.00), ('MG-1', 4, 0.40, 3.00);
INSERT INTO MurosGAreaN (Nombre, Numero, x, Y) VALUES
  ('MG-1', 1, 0.90, 3.00), ('MG-1', 2, 2.20, 0.00), ('MG-1', 3, 2.20, 3.00);
