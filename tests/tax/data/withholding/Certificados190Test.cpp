// The certificates of a stored Modelo 190 return: which certificates each
// perceptor gets and in which order, the sums of its lines (those of keys G
// to K added up, not the last line's), the arrears years and their fourth
// slot, the exempt income of key L, and the slot of the professional
// certificate by key and subkey.

#include <gtest/gtest.h>

#include "tax/data/withholding/Certificados190.h"

namespace {

// Devengo is the year an amount was due. Its default of 0 means the line carries no arrears, and
// the amounts go to the certificate's ordinary boxes.
TLinea190 Linea(const char* Nif, const char* Clave, int Subclave, double Percepcion, double Retencion,
                int Devengo = 0) {
  TLinea190 l;
  l.NIF = Nif;
  l.Nombre = QStringLiteral("PERCEPTOR ") + Nif;
  l.Clave = Clave;
  l.Subclave = Subclave;
  l.Percepcion = Percepcion;
  l.Retencion = Retencion;
  l.Devengo = Devengo;
  return l;
}

TDatosCertificado190 Datos() {
  TDatosCertificado190 d;
  // This is the return's own year, the one each line's Devengo is compared with to tell arrears
  // from current income.
  d.Ano = 2014;
  d.Fecha = 20150715;
  d.NIFEmp = "B12345674";
  d.NombreEmp = "MUÑOZ & HIJOS, S.L.";
  d.Poblacion = "Madrid";
  d.Representante = "Ana Pérez";
  return d;
}

QString Clase(const TCertificado190& c) {
  // The names must follow the order of the alternatives in the TCertificado190 variant, since
  // index() picks them by position.
  static const char* nombres[] = {"Trabajo", "Profesional", "Imagen", "Juegos", "Aprovechamientos"};
  return QString::fromLatin1(nombres[c.index()]);
}
QStringList Clases(const QList<TCertificado190>& l) {
  QStringList r;
  for (const TCertificado190& c : l) r << Clase(c);
  return r;
}

TEST(Certificados190, TrabajoYProfesionalDelMismoPerceptor) {
  const QList<TCertificado190> c = CertificadosPerceptores190(
      {Linea("25296158E", "A", 0, 20000, 3000), Linea("25296158E", "G", 1, 1500, 225)}, Datos());
  // Fatal on purpose: the std::get calls below index the list and throw if the alternative is
  // another one.
  ASSERT_EQ(Clases(c), QStringList({"Trabajo", "Profesional"}));
  const auto& t = std::get<RegistroCertificadoRetencionesTrabajadores>(c[0]);
  EXPECT_EQ(t.NIFTra, "25296158E");
  EXPECT_EQ(t.NIFEmp, "B12345674");
  EXPECT_EQ(t.Ano, 2014);
  EXPECT_EQ(t.Fecha, 20150715);
  // The caller gives no print mode in the data, so the calculation itself sets PDF.
  EXPECT_EQ(t.ModoImpresion, miPDF);
  EXPECT_DOUBLE_EQ(t.Casillas[1], 20000);
  EXPECT_DOUBLE_EQ(t.Casillas[2], 3000);
  const auto& p = std::get<RegistroCertificadoRetencionesProfesionales>(c[1]);
  EXPECT_DOUBLE_EQ(p.Importes[1], 1500);
  EXPECT_DOUBLE_EQ(p.Retenciones[1], 225);
  // A G line fills slot 1 only; the slot next to it stays at zero.
  EXPECT_DOUBLE_EQ(p.Importes[2], 0);
}

// Two G lines: their sum, not the last line's amounts.
TEST(Certificados190, DosLineasGSeSuman) {
  const QList<TCertificado190> c = CertificadosPerceptores190(
      {Linea("11111111H", "G", 1, 1000, 150), Linea("11111111H", "G", 1, 500, 75)}, Datos());
  ASSERT_EQ(Clases(c), QStringList({"Profesional"}));
  const auto& p = std::get<RegistroCertificadoRetencionesProfesionales>(c[0]);
  EXPECT_DOUBLE_EQ(p.Importes[1], 1500);
  EXPECT_DOUBLE_EQ(p.Retenciones[1], 225);
}

// Years take slots in order: 2009, 2010 and 2011 fill 1 to 3. 2012 takes the fourth and 2013 joins
// it, leaving the later year and the sums 400 + 500 = 900 and 40 + 50 = 90. The second line of
// 2010 finds its year already placed, so slot 2 holds 200 + 7 = 207.
TEST(Certificados190, CincoAnosDeAtrasos) {
  const QList<TCertificado190> c = CertificadosPerceptores190(
      {Linea("X", "A", 0, 100, 10, 2009), Linea("X", "A", 0, 200, 20, 2010), Linea("X", "A", 0, 300, 30, 2011),
       Linea("X", "A", 0, 400, 40, 2012), Linea("X", "A", 0, 500, 50, 2013), Linea("X", "A", 0, 7, 1, 2010),
       Linea("X", "A", 0, 1000, 100, 2014)},
      Datos());
  ASSERT_EQ(Clases(c), QStringList({"Trabajo"}));
  const auto& t = std::get<RegistroCertificadoRetencionesTrabajadores>(c[0]);
  EXPECT_EQ(t.AnosAtrasos[1], 2009);
  EXPECT_EQ(t.AnosAtrasos[2], 2010);
  EXPECT_EQ(t.AnosAtrasos[3], 2011);
  EXPECT_EQ(t.AnosAtrasos[4], 2013);
  EXPECT_DOUBLE_EQ(t.ImporteAtrasos[2], 207);
  EXPECT_DOUBLE_EQ(t.ImporteAtrasos[4], 900);
  EXPECT_DOUBLE_EQ(t.RetencionAtrasos[4], 90);
  // The return's own year goes to the boxes.
  EXPECT_DOUBLE_EQ(t.Casillas[1], 1000);
}

TEST(Certificados190, ExentosDeLaClaveLYNIFRepresentante) {
  TLinea190 dieta = Linea("", "L", 1, 300, 0);
  // The line has no tax id of its own, so the representative's identifies the perceptor and both
  // lines fall on one certificate.
  dieta.NIFRepresentante = "74003828V";
  dieta.Valoracion = 20;
  TLinea190 otra = Linea("", "L", 3, 50, 0);
  otra.NIFRepresentante = "74003828V";
  const QList<TCertificado190> c = CertificadosPerceptores190({dieta, otra}, Datos());
  ASSERT_EQ(Clases(c), QStringList({"Trabajo"}));
  const auto& t = std::get<RegistroCertificadoRetencionesTrabajadores>(c[0]);
  EXPECT_EQ(t.NIFTra, "74003828V");
  // Subkey 1 goes to Dietas with its valuation included, 300 + 20 = 320. Subkey 3 goes to
  // OtrosExentos.
  EXPECT_DOUBLE_EQ(t.Dietas, 320);
  EXPECT_DOUBLE_EQ(t.OtrosExentos, 50);
}

struct CasoClave {
  const char* Clave;
  int Subclave;
  // Compared with the text that Clase returns, so it must be one of its five names.
  const char* Certificado;
  int Hueco;  // the professional certificate's slot, 0 none
};

class Certificados190PorClave : public ::testing::TestWithParam<CasoClave> {};

TEST_P(Certificados190PorClave, ElCertificadoYSuHueco) {
  TLinea190 l = Linea("B26636894", GetParam().Clave, GetParam().Subclave, 800, 120);
  // A value apart from the withholding, so that a certificate which adds the two can be told from
  // one that does not.
  l.Efectuados = 5;
  const QList<TCertificado190> c = CertificadosPerceptores190({l}, Datos());
  ASSERT_EQ(Clases(c), QStringList({GetParam().Certificado}));
  // get_if gives null for any other alternative, so each block runs only for its own kind of
  // certificate.
  if (const auto* p = std::get_if<RegistroCertificadoRetencionesProfesionales>(&c[0])) {
    for (int k = 1; k <= 5; ++k) {
      // All five slots are checked, which also proves that the amount was not written to a second
      // one. With Hueco 0 every slot must be empty.
      EXPECT_DOUBLE_EQ(p->Importes[k], k == GetParam().Hueco ? 800 : 0) << k;
    }
  }
  if (const auto* i = std::get_if<RegistroCertificadoRetencionesImagen>(&c[0])) {
    // The payment on account is the withholding plus the amount paid: 120 + 5 = 125.
    EXPECT_DOUBLE_EQ(i->ACuenta, 125);
  }
  if (const auto* j = std::get_if<RegistroCertificadoRetencionesJuegos>(&c[0])) {
    EXPECT_DOUBLE_EQ(j->Importe, 800);
  }
}

// For key H the subkey chooses the slot: 1 and 2 share slot 2, 3 and 4 have their own, and 5 still
// gives a certificate but fills none. For key K it chooses the kind of certificate.
INSTANTIATE_TEST_SUITE_P(Casos, Certificados190PorClave,
                         ::testing::Values(CasoClave{"G", 3, "Profesional", 1}, CasoClave{"H", 1, "Profesional", 2},
                                           CasoClave{"H", 2, "Profesional", 2}, CasoClave{"H", 3, "Profesional", 3},
                                           CasoClave{"H", 4, "Profesional", 4}, CasoClave{"H", 5, "Profesional", 0},
                                           CasoClave{"I", 0, "Profesional", 5}, CasoClave{"J", 0, "Imagen", 0},
                                           CasoClave{"K", 1, "Juegos", 0}, CasoClave{"K", 2, "Aprovechamientos", 0}));

// Three perceptors give two certificates: key Z produces nothing and does not disturb the ones
// after it. B2 and C3 check that each certificate starts afresh with its own tax id.
TEST(Certificados190, ClaveDesconocidaNoCertificaYCambiaDePerceptor) {
  const QList<TCertificado190> c = CertificadosPerceptores190(
      {Linea("A1", "Z", 0, 100, 10), Linea("B2", "B", 0, 100, 10), Linea("C3", "G", 0, 10, 1)}, Datos());
  EXPECT_EQ(Clases(c), QStringList({"Trabajo", "Profesional"}));
  EXPECT_EQ(std::get<RegistroCertificadoRetencionesTrabajadores>(c[0]).NIFTra, "B2");
  EXPECT_EQ(std::get<RegistroCertificadoRetencionesProfesionales>(c[1]).NIFTra, "C3");
}

}  // namespace
