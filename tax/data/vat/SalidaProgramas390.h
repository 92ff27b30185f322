#pragma once
// The Modelo 390 from 2014 handed to its outputs in the taxes (VZKIMP) and
// estimation (VZKEST) programs: the XML file's name, the declarant and
// representative of the model record, and the natural-person block of the
// draft, each from the chosen company's record.

#include <QList>
#include <QString>

struct RegistroModelo390;
struct RegistroBorrador390;
struct TEmpresaActual;
struct TRepresentante390;

// "390_" + year + "_" + BDatos + ".XML" in this program; the company code
// + "_390_" + year + ".XML" in the programs that keep many companies.
QString NombreFicheroModelo390_2014(const QString& Programa, int Ano, const QString& BDatos, int Empresa);

// The declarant and its representative. Taxes program: kinds 0 and 1 are
// natural persons (the surnames split at their first blank), 2 a legal
// person, 3 to 5 communities; the representative's tax id and name are
// the representative's from kind 2 on. Estimation program: kinds 2, 4 and
// 5 are communities represented by the company's first representative
// (Representantes, file 3), the others natural persons.
void DeclaranteProgramas390(RegistroModelo390& Registro, const QString& Programa, const TEmpresaActual& Empresa,
                            const QList<TRepresentante390>& Representantes);

// The draft's company lines and natural-person block: in the taxes program
// from the representative for kinds 3 to 5, else from the company; in the
// estimation program from the first representative, else the company.
void BorradorProgramas390(RegistroBorrador390& Registro, const QString& Programa, const TEmpresaActual& Empresa,
                          const QList<TRepresentante390>& Representantes);
