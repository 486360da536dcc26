-- Marcus calculator report: one row per panel as the calculator's grid shows it.
CREATE TABLE Marcus (Numero SMALLINT, Carga DOUBLE, Caso SMALLINT, LX DOUBLE, LY DOUBLE,
                     CX DOUBLE, CY DOUBLE, WX DOUBLE, WY DOUBLE);
