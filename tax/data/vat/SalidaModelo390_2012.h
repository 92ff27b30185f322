#pragma once
// The agency's file of the Modelo 390 of 2012 and 2013, run once the save
// of the return has committed: the folder checked for either output, the
// record filled from the company and the cells saved, the checks with
// their list "Errores138", the 2012 design written, and the agency's
// filing page or its pre-declaration printing page opened after it.

#include <QList>
#include <QString>

#include "tax/data/vat/SalidaModelo390_2014.h"

// "390__" + year + "_" + the company's code + ".XML": two underscores.
QString NombreFichero390_2012(int Ano, const QString& BDatos);

// The record of the file: the folder with its separator and the name, the
// generator's wait when the company sets one, the date, year and tax
// office, the declarant (communities of property are TipoEmpresa 5 and 8)
// and every cell as saved.
void RellenarModelo390_2012(RegistroModelo390& Registro, const TDatosSalida390& Datos,
                            const TParametrosActual& Parametros, const QList<TRepresentante390>& Representantes,
                            const QString& BDatos);

// The whole output: the folder of the agency's files (for the filing and
// the pre-declaration alike, "Confirme si desea modificarla" for a folder
// that does not exist), the record, the checks, the writer, and the
// agency's page only once the file has been written. True when written.
bool GenerarFicheroXML390_2012(TInforme& Listado, const TDatosSalida390& Datos);
