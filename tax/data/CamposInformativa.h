#pragma once
// The runs of fields that the record designs of the informative returns
// (180, 190, 193, 340, 347, 349) share: the head of the party records, the
// contact and the earlier return of the declarant's record, and the address
// and the signature of the paper cover. Each reads the family's own master
// record M, or a party record's TParteInformativa of master and detail,
// and hands back the position after its last field.

#include <QString>
#include <vector>

#include "common/DisenoRegistro.h"
#include "common/FuncionesNumeros.h"
#include "tax/data/DisenosAgencia.h"

// The design of a fiscal year where a design changed in the year Desde:
// Construir(false) before it, Construir(true) from it, each built once.
template <TDiseno (*Construir)(bool)>
const TDiseno& DisenoDesde(int Ejercicio, int Desde) {
  return DisenoDeOpcion<Construir>(Ejercicio >= Desde);
}

// A type-2 record reads the detail and, for its head, the master.
template <typename M, typename D>
struct TParteInformativa {
  const M& m;
  const D& d;
};

// The readers a family's designs take their fields with: from a party
// record (master and detail) and from the master alone.
template <typename M, typename D>
struct TLectoresInformativa {
  using TParte = TParteInformativa<M, D>;
  static constexpr auto DeParte = [](auto f) { return LeerDe<TParte>(f); };
  static constexpr auto DeMaestro = [](auto f) { return LeerDe<M>(f); };
};

// Positions 1 to 75 of a party record: "2", the model, the fiscal year, the
// declarant's NIF, the party's NIF, the representative's NIF and the
// party's name. Declarante and Perceptor name the two parties in the
// messages ("NIF del declarante", "nombre del perceptor").
template <typename M, typename D>
int CabeceraPerceptorInformativa(std::vector<TCampoDiseno>& c, const char* Modelo, const char* Declarante,
                                 const char* Perceptor) {
  using P = TParteInformativa<M, D>;
  const QString declarante = QString::fromUtf8(Declarante);
  const QString perceptor = QString::fromUtf8(Perceptor);
  int p = AnadirCampo(c, CampoLiteral(1, QStringLiteral("2")));
  p = AnadirCampo(c, CampoLiteral(p, QString::fromLatin1(Modelo)));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), LeerDe<P>([](const P& r) { return r.m.Ejercicio; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del ") + declarante, 2,
                                LeerDe<P>([](const P& r) { return r.m.NIFRetenedor; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del ") + perceptor, 2,
                                LeerDe<P>([](const P& r) { return r.d.NIFPerceptor; })));
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del representante"), 2,
                                LeerDe<P>([](const P& r) { return r.d.NIFRepresentante; })));
  return AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("nombre del ") + perceptor, 16,
                                   LeerDe<P>([](const P& r) { return r.d.Nombre; })));
}

// Positions 1 to 17 of a declarant's record or a cover: its type (Tipo,
// "1" for the declarant), the model, the fiscal year and the NIF read by
// NIF. Declarante names the party in the message ("NIF del declarante").
template <typename M>
int CabeceraDeclaranteInformativa(std::vector<TCampoDiseno>& c, const char* Tipo, const char* Modelo,
                                  const char* Declarante, QString M::*NIF) {
  int p = AnadirCampo(c, CampoLiteral(1, QString::fromLatin1(Tipo)));
  p = AnadirCampo(c, CampoLiteral(p, QString::fromLatin1(Modelo)));
  p = AnadirCampo(c, CampoEntero(p, 4, QStringLiteral("ejercicio"), LeerDe<M>([](const M& m) { return m.Ejercicio; })));
  return AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("NIF del ") + QString::fromUtf8(Declarante), 2,
                                   LeerDe<M>([NIF](const M& m) { return m.*NIF; })));
}

// The same head of the declarant's record, then its name (40) read by
// Nombre.
template <typename M>
int DeclaranteInformativa(std::vector<TCampoDiseno>& c, const char* Modelo, const char* Declarante, QString M::*NIF,
                          QString M::*Nombre) {
  const int p = CabeceraDeclaranteInformativa<M>(c, "1", Modelo, Declarante, NIF);
  return AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("nombre del ") + QString::fromUtf8(Declarante), 16,
                                   LeerDe<M>([Nombre](const M& m) { return m.*Nombre; })));
}

// The contact of the declarant's record: telephone (9) and person (40).
template <typename M>
int CamposContactoInformativa(std::vector<TCampoDiseno>& c, int p) {
  p = AnadirCampo(c, CampoTexto(p, 9, QStringLiteral("teléfono de contacto"), 3,
                                LeerDe<M>([](const M& m) { return m.TelefonoContacto; })));
  return AnadirCampo(c, CampoTexto(p, 40, QStringLiteral("persona de contacto"), 6,
                                   LeerDe<M>([](const M& m) { return m.NombreContacto; })));
}

// The kind of return of the declarant's record: "C" for a complementary
// one, "S" for a substitutive one, then the earlier return's number (13).
template <typename M>
int CamposDeclaracionAnteriorInformativa(std::vector<TCampoDiseno>& c, int p, QString M::*Anterior) {
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("complementaria"), LeerDe<M>([](const M& m) {
                                  return m.Complementaria ? QStringLiteral("C") : QStringLiteral(" ");
                                })));
  p = AnadirCampo(c, CampoMarca(p, 1, QStringLiteral("sustitutiva"), LeerDe<M>([](const M& m) {
                                  return m.Sustitutiva ? QStringLiteral("S") : QStringLiteral(" ");
                                })));
  return AnadirCampo(c, CampoTexto(p, 13, QStringLiteral("declaración anterior"), 3,
                                   LeerDe<M>([Anterior](const M& m) { return m.*Anterior; })));
}

// The tax administration of the cover: its two delegation digits and its
// three.
template <typename M>
int CamposAdministracionPortada(std::vector<TCampoDiseno>& c, int p) {
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("delegación"), LeerDe<M>([](const M& m) {
                                   return EnteroATexto(m.Administracion, 5).left(2).toInt();
                                 })));
  return AnadirCampo(c, CampoEntero(p, 3, QStringLiteral("administración"), LeerDe<M>([](const M& m) {
                                      return EnteroATexto(m.Administracion, 5).right(3).toInt();
                                    })));
}

// The declarant's address on the cover: street kind, street, number, town,
// province and postcode.
template <typename M>
int CamposDomicilioPortada(std::vector<TCampoDiseno>& c, int p) {
  p = AnadirCampo(c, CampoTexto(p, 2, QStringLiteral("sigla de la vía"), 6,
                                LeerDe<M>([](const M& m) { return m.SiglaDireccion; })));
  p = AnadirCampo(c, CampoTexto(p, 20, QStringLiteral("dirección"), 6, LeerDe<M>([](const M& m) { return m.Direccion; })));
  p = AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("número"), LeerDe<M>([](const M& m) { return m.NumeroDireccion; })));
  p = AnadirCampo(c, CampoTexto(p, 12, QStringLiteral("población"), 6, LeerDe<M>([](const M& m) { return m.Poblacion; })));
  p = AnadirCampo(c, CampoEntero(p, 2, QStringLiteral("provincia"), LeerDe<M>([](const M& m) { return m.Provincia; })));
  return AnadirCampo(c, CampoEntero(p, 5, QStringLiteral("código postal"),
                                    LeerDe<M>([](const M& m) { return m.CodigoPostal; })));
}

// The end of the cover: the date of issue, the signer and the signer's
// office, then 20 blanks.
template <typename M>
int CamposFirmaPortada(std::vector<TCampoDiseno>& c, int p) {
  p = AnadirCampo(c, CampoEntero(p, 8, QStringLiteral("fecha de emisión"),
                                 LeerDe<M>([](const M& m) { return m.FechaEmision; })));
  p = AnadirCampo(c, CampoTexto(p, 30, QStringLiteral("firmante"), 6, LeerDe<M>([](const M& m) { return m.NombreFirmante; })));
  p = AnadirCampo(c, CampoTexto(p, 25, QStringLiteral("cargo del firmante"), 6,
                                LeerDe<M>([](const M& m) { return m.CargoFirmante; })));
  return AnadirCampo(c, CampoBlancos(p, 20));
}

// The paper cover of a model (type 1, 151 characters): its head, the
// administration and the declarant's address, then the signature; the
// short one (100) has no administration nor address.
template <typename M>
TDiseno DisenoPortadaInformativa(const char* Modelo, const char* Declarante, QString M::*NIF, bool Corta) {
  TDiseno d;
  d.Nombre = QStringLiteral("de portada del modelo ") + QString::fromLatin1(Modelo);
  d.Longitud = Corta ? 100 : 151;
  auto& c = d.Campos;
  int p = CabeceraDeclaranteInformativa<M>(c, "1", Modelo, Declarante, NIF);
  if (!Corta) {
    p = CamposAdministracionPortada<M>(c, p);
    p = CamposDomicilioPortada<M>(c, p);
  }
  CamposFirmaPortada<M>(c, p);
  return d;
}
