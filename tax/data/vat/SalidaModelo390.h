#pragma once
// What the Modelo 390 screens hand to their outputs: the company's
// representative (file 33), the declarant block of the agency's record,
// the draft's natural-person block, and the writer's errors as the text
// of the information window.

#include <QList>
#include <QString>

struct RegistroModelo390;
struct RegistroBorrador390;
struct TParametrosActual;

// The first representative of the company (file 33, COD 1 and REP "*", in
// COD and NUM order).
struct TRepresentante390 {
  QString NIF, Nombre, TipoVia, Direccion, Numero, Escalera, Piso, Puerta, Poblacion, Provincia, Notaria;
  int CodigoPostal = 0;
  int FechaPoder = 0;
};
// Every representative in that order.
QList<TRepresentante390> LeerRepresentantes390();

// The declarant of the record: tax id and name (for TipoEmpresa 4 the
// name's surnames before its first comma and the first name after it), the
// address, the kind (legal person, community of property with its
// representative, natural person) and the representative fields (the
// company's own data when there is no representative). The communities
// are TipoEmpresa 5 and 8, and from 2014 also 7 (ConTipo7).
void DeclaranteModelo390(RegistroModelo390& Registro, const TParametrosActual& Parametros,
                         const QList<TRepresentante390>& Representantes, bool ConTipo7 = false);

// The declarant's tax id, address and telephone into the record, the
// address from the company's own data as a representative.
void DomicilioModelo390(RegistroModelo390& Registro, const TRepresentante390& Empresa, const QString& Telefono);

// The representative's tax id, name and address into the record's
// representative fields.
void RepresentanteModelo390(RegistroModelo390& Registro, const TRepresentante390& Representante);
// The representative's tax id, name and address into the draft's
// natural-person block, the postcode as five digits.
void RepresentanteBorrador390(RegistroBorrador390& Registro, const TRepresentante390& Representante);

// The natural-person block of the draft: from the representative, else the
// company's own data; the postcode always as five digits.
void PersonaFisicaBorrador390(RegistroBorrador390& Registro, const TParametrosActual& Parametros,
                              const QList<TRepresentante390>& Representantes);

// The writer's errors, "* " + error + "\r" each.
QString ErroresModelo390(const RegistroModelo390& Registro);
