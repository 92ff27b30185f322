#pragma once
// The .200 file of the 2012 return on the record filler of the 2013 one:
// the 2012 position tables of pages 3 to 18bis (the 2012 form's boxes in
// the 2012 record's positions) and the whole 2012 record. The identification,
// page 2, pages 19 to 22 and the closing page are the shared parts, with
// the marks the 2012 design leaves out; nothing here recomputes a box.

#include <QString>
#include <vector>

#include "corptax/data/FicheroImpuesto2013.h"

// The position tables of pages 3 to 18bis of 2012: the 2013 layout with
// the 2012 sizes (page 7 to B0304, page 10 in 19 groups, page 11 without
// the blocks from 715, page 15 without row 17 of the negative bases, page
// 16 of eleven rows, page 17 of 59 rows read as labels from row 16 on,
// page 18 without the research rows, page 18bis of 33 amounts).
const std::vector<TTablaPosiciones2012>& TablasPosiciones2012();

// Pages 3 to 18bis and the tax rate of 2012, with the flags of pages 15 to
// 18 and page 18's texts (the 2012 record has no page-18bis marks).
void RellenarPaginas3a18bis_2012(const TCasillasImpuesto& Casillas, RegistroModelo200_2012& Registro);

// The whole 2012 record, cleared first, on the shared parts: the name
// (the 2013 rule), page 1 with the 2012 marks, page 2, pages 3 to 18bis of
// 2012, pages 19 to 22 with their lists and the closing page. False, with
// Mensaje, when the name would leave the folder ("Se ha producido un error
// en el acceso a la ruta") or a list is longer than the file holds.
bool RellenarRegistro2012(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                          const TParametrosActual& Parametros, const QString& BDatos, RegistroModelo200_2012& Registro,
                          QString& Mensaje);
