-- Rows of the sample project "Ejemplo Demostrativo": the project data and two isolated footings.
INSERT INTO Proyecto (Proyecto, Calculista, Fecha, Responsable, Recomendaciones, OpcionDiametro)
VALUES ('EDIFICIO RESIDENCIAL DE CUATRO PLANTAS', 'ING. CALCULISTA', '15/01/2024', 'LABORATORIO DE SUELOS',
        'Fundar a 1.50 m de profundidad sobre arcilla firme.
Esfuerzo admisible del suelo: 2.00 kgf/cm2.', 0);

INSERT INTO ZapatasG (Qadm, FC, FY, D8, FactorB, FS) VALUES (2.0, 250, 4200, 0.05, 1.0, 1.55);

-- Loads in tf and tf·m; plan and pedestal in m.
INSERT INTO ZapatasD (Nombre, Titulo, P, MX, MY, PU, MUX, MUY, BX, BY, AX, AY, D, PorcMX, PorcMY,
                      Traccion, DiametroT, Df, VRB, VRH, Fijar)
VALUES ('Z-1', 'ZAPATA CENTRAL EJE B-2', 45.0, 1.2, 0.8, 69.75, 1.86, 1.24, 0, 0, 0.40, 0.40, 0, 0, 0,
        0, 0, 1.50, 0.30, 0.60, 0),
       ('Z-2', 'ZAPATA DE ESQUINA EJE A-1', 22.5, 0.6, 0.9, 34.88, 0.93, 1.40, 0, 0, 0.30, 0.30, 0, 0, 0,
        0, 0, 1.50, 0.30, 0.60, 0);
